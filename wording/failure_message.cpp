/*
 * Explains in a sentence why the plan could not be calculated. FailureReason takes the unreadable
 * field if the failure has one, then the input that caused it, then the bare kind of arithmetic
 * error, so the most specific reason known wins. FailureLine puts the headline and the step and
 * field of the failure before it.
 */
#include "failure_message.h"

#include "captions.h"
#include "input_units.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {
namespace {

std::string Quoted(const std::string& caption) { return "「" + caption + "」"; }

std::string UnreadableReason(FieldRef field, FailureKind kind, const PlanSheet& sheet) {
  const std::string caption = Quoted(FieldCaption(field));
  const std::string text = FieldText(sheet, field);
  const std::string shown =
      text.empty() ? "（空欄です）" : "（入力：「" + QuoteForMessage(text) + "」）";
  if (field.array == FieldArray::Text1) {
    // Overflow is decided before the text is looked at, so a number that is too large is not
    // answered with a request to type a number.
    if (kind == FailureKind::Overflow) return caption + "の数値が大きすぎます。" + shown;
    if (IsNumberWithUnit(text)) {
      return caption + "は単位（" + std::string(InputUnit(field.index)) +
             "）を付けずに数値だけを入力してください。" + shown;
    }
    return caption + "に数値を入力してください。" + shown;
  }
  const std::string value = "（値：「" + QuoteForMessage(text) + "」）";
  if (kind == FailureKind::Overflow) return caption + "の値が大きすぎて読み取れません。" + value;
  return caption + "の値を数値として読み取れません。" + value;
}

// A caption without its note in brackets: "金利" for "金利（元利均等）".
std::string PlainCaption(FieldRef field) {
  const std::string caption = FieldCaption(field);
  // Without a bracket find gives npos, and substr then keeps the whole caption.
  return caption.substr(0, caption.find("（"));
}

// The input whose value left the result without one: "返済期間が 0 のため、…".
std::string CausedReason(FieldRef cause, FailureKind kind, const std::string& result) {
  const std::string input = Quoted(FieldCaption(cause));
  if (kind == FailureKind::Overflow) {
    return input + "の値が大きすぎるため、" + result + "を計算できません。";
  }
  // Every kind but Overflow is worded as a value of 0, so with those kinds a cause must be an
  // input that is zero.
  return PlainCaption(cause) + "が 0 のため、" + result + "を計算できません。";
}

std::string ArithmeticReason(const PlanFailure& failure) {
  const std::string result = Quoted(FieldCaption({FieldArray::Lbl, failure.field}));
  if (failure.cause) return CausedReason(*failure.cause, failure.kind, result);
  switch (failure.kind) {
    case FailureKind::DivisionByZero:
      return result + "を計算できません。0 で割る計算になります。";
    case FailureKind::InvalidOperation:
      return result + "を計算できません。計算結果が数値になりません。";
    case FailureKind::Overflow:
      return result + "を計算できません。計算結果が大きすぎます。";
    // Has no wording of its own here and gets the general sentence after the switch.
    case FailureKind::NotANumber:
      break;
  }
  return result + "を計算できません。";
}

}  // namespace

std::string FailureReason(const PlanFailure& failure, const PlanSheet& sheet) {
  if (failure.unreadable) return UnreadableReason(*failure.unreadable, failure.kind, sheet);
  return ArithmeticReason(failure);
}

std::string FailureLocation(const PlanFailure& failure) {
  // The location is the result being calculated, even when the reason names an input.
  const FieldRef field{FieldArray::Lbl, failure.field};
  return "手順 " + std::to_string(failure.step) + "、" + FieldName(field) +
         Quoted(FieldCaption(field));
}

std::string FailureLine(const PlanFailure& failure, const PlanSheet& sheet) {
  return FillTemplate("{1}（{2}）：{3}",
                      {kFailureHeadline, FailureLocation(failure), FailureReason(failure, sheet)});
}

}  // namespace plan
