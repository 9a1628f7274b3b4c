#include "stress_table.h"

#include "checked_arithmetic.h"
#include "number_text.h"
#include "plan_fields.h"

namespace plan {
namespace {

// The stressed text of an input, or nothing where it stays as typed.
template <typename Stress>
std::optional<std::string> StressedText(const std::string& typed, Stress stress) {
  const ParsedNumber parsed = ParseNumber(typed);
  if (!parsed.ok()) return std::nullopt;
  try {
    return GeneralNumberText(stress(parsed.value));
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

std::optional<std::string> UnitsLet(const std::string& typed, int occupancy) {
  if (occupancy >= 100) return std::nullopt;
  return StressedText(
      typed, [occupancy](double units) { return Multiply(units, Divide(occupancy, 100)); });
}

std::optional<std::string> RaisedRate(const std::string& typed, int rate_rise) {
  if (rate_rise <= 0) return std::nullopt;
  return StressedText(typed, [rate_rise](double rate) { return Add(rate, rate_rise); });
}

MemoryPlanSheet TypedInputs(const PlanSheet& sheet) {
  MemoryPlanSheet inputs;
  for (const int field : kInputFields) inputs.TakeInputText(field, sheet.InputText(field));
  return inputs;
}

// Runs the plan on the sheet with its stressed inputs. One sheet serves every
// cell: a run that completes writes every result; the sheet of one that
// fails is kept with the results it did not reach empty, as on a fresh sheet.
StressCell Calculated(MemoryPlanSheet& stressed, int occupancy, int rate_rise) {
  StressCell cell{occupancy, rate_rise, {}, CalculatePlan(stressed), nullptr};
  if (!cell.failure) {
    cell.text = stressed.ResultText(kYear5NetIncome);
    return cell;
  }
  auto failed = std::make_shared<MemoryPlanSheet>(stressed);
  for (const int field : ResultsNotWritten(*cell.failure)) failed->SetResultText(field, "");
  cell.failed_sheet = std::move(failed);
  return cell;
}

}  // namespace

std::vector<StressCell> CalculateStressTable(const PlanSheet& sheet) {
  // The typed texts are read once.
  MemoryPlanSheet stressed = TypedInputs(sheet);
  const std::string units = stressed.InputText(kUnits);
  const std::string rate = stressed.InputText(kInterestRate);
  std::array<std::string, kStressRateRises.size()> raised_rates;
  for (std::size_t d = 0; d < kStressRateRises.size(); ++d)
    raised_rates[d] = RaisedRate(rate, kStressRateRises[d]).value_or(rate);

  std::vector<StressCell> cells;
  cells.reserve(kStressOccupancies.size() * kStressRateRises.size());
  for (const int occupancy : kStressOccupancies) {
    stressed.SetInputText(kUnits, UnitsLet(units, occupancy).value_or(units));
    for (std::size_t d = 0; d < kStressRateRises.size(); ++d) {
      stressed.SetInputText(kInterestRate, raised_rates[d]);
      cells.push_back(Calculated(stressed, occupancy, kStressRateRises[d]));
    }
  }
  return cells;
}

}  // namespace plan
