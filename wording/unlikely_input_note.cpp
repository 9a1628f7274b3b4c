/*
 * Words a question for each input that UnlikelyInputs reports, and joins the questions into one
 * line. The notes only ask; nothing here changes the sheet.
 */
#include "unlikely_input_note.h"

#include "input_units.h"
#include "message_quote.h"
#include "spoken_text.h"
#include "text_template.h"

namespace plan {
namespace {

// A blank typed around the figure is no part of it.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // A text that is empty or all spaces ends here, since substr from npos would throw. For " 30 "
  // first is 1, the last figure is at 2, and the length is 2.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string UnlikelyInputNote(const UnlikelyInput& input, std::string_view typed) {
  const std::string figure = QuoteForMessage(Trimmed(typed));
  switch (input.why) {
    case Unlikely::kZero:
      // The typed text is left out, so "0" and "0.0" read alike.
      return FillTemplate("{1}が 0 です。よろしいですか？", {ShortInputName(input.field)});
    case Unlikely::kTooSmall:
      return FillTemplate("{1} {2}{3} は小さすぎませんか？",
                          {ShortInputName(input.field), figure, InputUnit(input.field)});
    case Unlikely::kTooLarge:
      return FillTemplate(input.field == kRepaymentYears ? "{1} {2}{3} は長すぎませんか？"
                                                         : "{1} {2}{3} は大きすぎませんか？",
                          {ShortInputName(input.field), figure, InputUnit(input.field)});
  }
  return {};
}

std::string UnlikelyInputNotes(const PlanSheet& sheet) {
  std::string notes;
  for (const UnlikelyInput& input : UnlikelyInputs(sheet)) {
    // A full-width space goes between notes only, so a sheet without unlikely inputs gives an
    // empty text.
    if (!notes.empty()) notes += "　";
    notes += UnlikelyInputNote(input, sheet.InputText(input.field));
  }
  return notes;
}

}  // namespace plan
