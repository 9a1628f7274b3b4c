#include "page_text.h"

#include "workbook_text.h"

namespace plan {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// 「収支計画表_20261220」 and the suffix.
std::string DatedFileName(int year, int month, int day, std::string_view suffix) {
  return "収支計画表_" + std::to_string(year) + TwoDigits(month) + TwoDigits(day) +
         std::string(suffix);
}

}  // namespace

std::string PrintDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string SuggestedPdfName(int year, int month, int day) {
  return DatedFileName(year, month, day, ".pdf");
}

std::string SuggestedWorkbookName(int year, int month, int day) {
  return DatedFileName(year, month, day, ".xlsx");
}

}  // namespace plan
