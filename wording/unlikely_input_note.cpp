#include "unlikely_input_note.h"

#include <array>
#include <utility>

#include "input_units.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {
namespace {

// Each field by the short name people say.
constexpr auto kShortNames = std::to_array<std::pair<int, std::string_view>>({
    {kUnits, "世帯数"},
    {kManagementFeeRate, "管理費率"},
    {kInterestRate, "金利"},
    {kRepaymentYears, "返済期間"},
});

std::string_view ShortName(int field) {
  for (const auto& [index, name] : kShortNames) {
    if (index == field) return name;
  }
  return {};
}

// A blank typed around the figure is no part of it.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string UnlikelyInputNote(const UnlikelyInput& input, std::string_view typed) {
  const std::string figure = QuoteForMessage(Trimmed(typed));
  switch (input.why) {
    case Unlikely::kZero:
      return FillTemplate("{1}が 0 です。よろしいですか？", {ShortName(input.field)});
    case Unlikely::kTooSmall:
      return FillTemplate("{1} {2}{3} は小さすぎませんか？",
                          {ShortName(input.field), figure, InputUnit(input.field)});
    case Unlikely::kTooLarge:
      return FillTemplate(input.field == kRepaymentYears ? "{1} {2}{3} は長すぎませんか？"
                                                         : "{1} {2}{3} は大きすぎませんか？",
                          {ShortName(input.field), figure, InputUnit(input.field)});
  }
  return {};
}

std::string UnlikelyInputNotes(const PlanSheet& sheet) {
  std::string notes;
  for (const UnlikelyInput& input : UnlikelyInputs(sheet)) {
    if (!notes.empty()) notes += "　";
    notes += UnlikelyInputNote(input, sheet.InputText(input.field));
  }
  return notes;
}

}  // namespace plan
