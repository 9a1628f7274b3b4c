#include "page_text.h"

#include "text_template.h"

namespace plan {

std::string PrintDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string CommandWithKeys(std::string_view command, std::string_view keys) {
  if (keys.empty()) return std::string(command);
  return FillTemplate("{1} ({2})", {command, keys});
}

}  // namespace plan
