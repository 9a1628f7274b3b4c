/*
 * Compares four input fields with fixed limits and collects the ones outside them, without
 * changing the sheet. Read turns a text that does not parse into nullopt, which skips the tests on
 * that field.
 */
#include "unlikely_inputs.h"

#include <optional>

#include "number_text.h"

namespace plan {
namespace {

std::optional<double> Read(const PlanSheet& sheet, int field) {
  const ParsedNumber parsed = ParseNumber(sheet.InputText(field));
  if (!parsed.ok()) return std::nullopt;
  return parsed.value;
}

}  // namespace

std::vector<UnlikelyInput> UnlikelyInputs(const PlanSheet& sheet) {
  std::vector<UnlikelyInput> unlikely;
  if (const auto units = Read(sheet, kUnits); units && *units == 0) {
    unlikely.push_back({kUnits, Unlikely::kZero});
  }
  if (const auto fee = Read(sheet, kManagementFeeRate); fee && *fee > kHighestLikelyFeeRate) {
    unlikely.push_back({kManagementFeeRate, Unlikely::kTooLarge});
  }
  if (const auto rate = Read(sheet, kInterestRate)) {
    // Both comparisons are strict, so a rate equal to a limit passes; 0.025 is too small, and so
    // is zero or a negative rate.
    if (*rate < kLowestLikelyRate) unlikely.push_back({kInterestRate, Unlikely::kTooSmall});
    if (*rate > kHighestLikelyRate) unlikely.push_back({kInterestRate, Unlikely::kTooLarge});
  }
  if (const auto years = Read(sheet, kRepaymentYears); years && *years > kLongestLikelyPeriod) {
    unlikely.push_back({kRepaymentYears, Unlikely::kTooLarge});
  }
  return unlikely;
}

}  // namespace plan
