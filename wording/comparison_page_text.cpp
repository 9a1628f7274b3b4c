/*
 * Words the notes printed with the comparison's table and chart, each filled in from a template.
 */
#include "comparison_page_text.h"

#include "page_text.h"
#include "text_template.h"

namespace plan {

std::string DashReasonNote(int number, std::string_view reason) {
  return FillTemplate("{1} 「—」の理由: {2}", {CutFigureMark(number), reason});
}

std::string PlansWithoutLineNote(std::span<const std::string> titles) {
  std::string names;
  for (const std::string& title : titles) {
    // The separator depends on what names already holds, so a single title gets no 「、」.
    if (!names.empty()) names += "、";
    names += title;
  }
  return FillTemplate(
      "次の計画は線がありません（計算が完了していないか、長期収支を計算できません。理由は表の注記に"
      "あります）: {1}",
      {names});
}

}  // namespace plan
