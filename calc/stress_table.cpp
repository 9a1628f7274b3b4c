#include "stress_table.h"

#include "checked_arithmetic.h"
#include "number_text.h"
#include "plan_fields.h"
#include "plan_indicators.h"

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

MemoryPlanSheet Stressed(const MemoryPlanSheet& typed, const std::optional<std::string>& units,
                         const std::optional<std::string>& rate) {
  MemoryPlanSheet stressed = typed;
  if (units) stressed.SetInputText(kUnits, *units);
  if (rate) stressed.SetInputText(kInterestRate, *rate);
  return stressed;
}

StressCell Calculated(MemoryPlanSheet&& stressed, int occupancy, int rate_rise) {
  StressCell cell{occupancy, rate_rise, {}, CalculatePlan(stressed), nullptr};
  if (cell.failure) {
    cell.text = kNoValueText;
    cell.failed_sheet = std::make_shared<const MemoryPlanSheet>(std::move(stressed));
  } else {
    cell.text = stressed.ResultText(kYear5NetIncome);
  }
  return cell;
}

}  // namespace

std::vector<StressCell> CalculateStressTable(const PlanSheet& sheet) {
  // The typed texts are read once; each cell starts from a copy of them.
  const MemoryPlanSheet typed = TypedInputs(sheet);
  const std::string units = typed.InputText(kUnits);
  const std::string rate = typed.InputText(kInterestRate);
  std::array<std::optional<std::string>, kStressRateRises.size()> raised_rates;
  for (std::size_t d = 0; d < kStressRateRises.size(); ++d)
    raised_rates[d] = RaisedRate(rate, kStressRateRises[d]);

  std::vector<StressCell> cells;
  cells.reserve(kStressOccupancies.size() * kStressRateRises.size());
  for (const int occupancy : kStressOccupancies) {
    const std::optional<std::string> units_let = UnitsLet(units, occupancy);
    for (std::size_t d = 0; d < kStressRateRises.size(); ++d) {
      cells.push_back(
          Calculated(Stressed(typed, units_let, raised_rates[d]), occupancy, kStressRateRises[d]));
    }
  }
  return cells;
}

}  // namespace plan
