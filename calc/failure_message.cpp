/*
 * Words a PlanFailure as Japanese sentences for the user. FailureReason takes one of two paths: a
 * field that could not be read is quoted with its text, and failed arithmetic is explained by its
 * kind or by a zero input. Both look at the sheet's present texts, so it has to be passed as the
 * failed run left it. FailureLocation needs the failure alone.
 */
#include "failure_message.h"

#include "message_quote.h"
#include "number_text.h"

namespace plan {
namespace {

// Counted from 1 as in PlanFailure; it has to change with the table if a step is inserted before
// this one.
constexpr int kRepaymentStep = 18;

std::string Quoted(const std::string& caption) { return "「" + caption + "」"; }

std::string UnreadableReason(FieldRef field, FailureKind kind, const PlanSheet& sheet) {
  const std::string caption = Quoted(FieldCaption(field));
  const std::string text = FieldText(sheet, field);
  // An empty field is said to be empty, since quoting it would show a pair of brackets with
  // nothing inside.
  const std::string shown =
      text.empty() ? "（空欄です）" : "（入力：「" + QuoteForMessage(text) + "」）";
  // The user can correct an input, so the sentence asks for a number; a result field can only be
  // reported as unreadable.
  if (field.array == FieldArray::Text1) {
    if (kind == FailureKind::Overflow) return caption + "の数値が大きすぎます。" + shown;
    return caption + "に数値を入力してください。" + shown;
  }
  const std::string value = "（値：「" + QuoteForMessage(text) + "」）";
  if (kind == FailureKind::Overflow) return caption + "の値が大きすぎて読み取れません。" + value;
  return caption + "の値を数値として読み取れません。" + value;
}

bool InputReadsAsZero(int index, const PlanSheet& sheet) {
  const ParsedNumber parsed = ParseNumber(sheet.InputText(index));
  return parsed.ok() && parsed.value == 0.0;
}

std::string ArithmeticReason(const PlanFailure& failure, const PlanSheet& sheet) {
  const std::string result = Quoted(FieldCaption({FieldArray::Lbl, failure.field}));
  // A level-payment loan needs a period and an interest rate: without them
  // the annuity formula divides by zero.
  if (failure.step == kRepaymentStep && failure.kind != FailureKind::Overflow) {
    // When both inputs are zero, only the period is named.
    if (InputReadsAsZero(27, sheet)) return "返済期間が 0 のため、" + result + "を計算できません。";
    if (InputReadsAsZero(26, sheet)) return "金利が 0 のため、" + result + "を計算できません。";
  }
  switch (failure.kind) {
    case FailureKind::DivisionByZero:
      return result + "を計算できません。0 で割る計算になります。";
    case FailureKind::InvalidOperation:
      return result + "を計算できません。計算結果が数値になりません。";
    case FailureKind::Overflow:
      return result + "を計算できません。計算結果が大きすぎます。";
    // Leaves the switch for the general sentence below, which names no reason.
    case FailureKind::NotANumber:
      break;
  }
  return result + "を計算できません。";
}

}  // namespace

std::string FailureReason(const PlanFailure& failure, const PlanSheet& sheet) {
  if (failure.unreadable) return UnreadableReason(*failure.unreadable, failure.kind, sheet);
  return ArithmeticReason(failure, sheet);
}

std::string FailureLocation(const PlanFailure& failure) {
  const FieldRef field{FieldArray::Lbl, failure.field};
  return "手順 " + std::to_string(failure.step) + "、" + FieldName(field) +
         Quoted(FieldCaption(field));
}

}  // namespace plan
