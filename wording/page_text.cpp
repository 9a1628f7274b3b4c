#include "page_text.h"

namespace plan {

std::string PrintDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace plan
