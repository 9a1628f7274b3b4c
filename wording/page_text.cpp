#include "page_text.h"

#include "document_text.h"
#include "workbook_text.h"

namespace plan {

std::string PrintDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string SuggestedPdfName(int year, int month, int day) {
  return SuggestedFileStem({}, year, month, day) + ".pdf";
}

std::string SuggestedWorkbookName(int year, int month, int day) {
  return SuggestedFileStem({}, year, month, day) + ".xlsx";
}

}  // namespace plan
