// Thirteen arbitrary field texts through the whole plan: no crash, no hang,
// no "inf" or "nan" written; either every result field is written, or the
// run stops at one step, names it, and leaves every later field untouched.
// The indicators of whatever the sheet holds are a figure or a dash; a plan
// that completes also gets its stress table, every cell a figure or a dash
// with its reason.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "calc/number_text.h"
#include "calc/plan_indicators.h"
#include "calc/stress_table.h"
#include "wording/failure_message.h"
#include "wording/indicator_captions.h"
#include "write_order.h"

namespace {

// A sheet in memory that remembers which result fields were written.
class RecordingSheet final : public plan::PlanSheet {
 public:
  std::string InputText(int index) const override { return sheet_.InputText(index); }
  std::string ResultText(int index) const override { return sheet_.ResultText(index); }
  void SetResultText(int index, std::string_view text) override {
    sheet_.SetResultText(index, text);
    written_.at(static_cast<std::size_t>(index)) = true;
  }
  void SetInputText(int index, std::string_view text) { sheet_.SetInputText(index, text); }
  bool Written(int index) const { return written_.at(static_cast<std::size_t>(index)); }

 private:
  plan::MemoryPlanSheet sheet_;
  std::array<bool, plan::kResultFieldCount + 1> written_{};
};

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A figure as the indicators and the stress table write it: digits with a
// point or a minus sign, a "%" at the end of a percentage; or no value.
bool IsFigure(const std::optional<std::string>& figure) {
  if (!figure) return true;
  std::string_view text = *figure;
  if (text.ends_with('%')) text.remove_suffix(1);
  return !text.empty() && text.find_first_not_of("-0123456789.") == std::string_view::npos;
}

void CheckIndicatorsAndStressTable(const plan::PlanSheet& sheet, bool completed) {
  for (const plan::Indicator indicator : plan::kIndicators) {
    Require(IsFigure(plan::IndicatorText(sheet, indicator)), "an indicator is not a figure");
  }
  if (!completed) return;
  for (const plan::StressCell& cell : plan::CalculateStressTable(sheet)) {
    Require(IsFigure(cell.text), "a stress cell is not a figure");
    Require(cell.text.has_value() != cell.failure.has_value(),
            "a stress cell's value and failure disagree");
    Require(cell.failure.has_value() == (cell.failed_sheet != nullptr),
            "a failed stress cell keeps no sheet");
    Require(plan::StressCellExplanation(cell).find('\n') == std::string::npos,
            "a stress cell's reason breaks its line");
  }
}

// Lbl(11) copies the building cost as typed; every other result is a number.
constexpr int kCopyOfInput = 11;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  RecordingSheet sheet;
  for (const int field : plan::kInputFields) {
    sheet.SetInputText(field, provider.ConsumeRandomLengthString(4096));
  }

  const auto failure = plan::CalculatePlan(sheet);

  bool stopped = false;
  for (const auto& [step, field] : plan::testing::WriteOrder()) {
    if (failure && field == failure->field) {
      Require(step == failure->step, "the failure names another step than its field's");
      stopped = true;
    }
    Require(sheet.Written(field) == !stopped,
            stopped ? "a later field was written" : "a field was not written");
    if (sheet.Written(field) && field != kCopyOfInput) {
      const std::string text = sheet.ResultText(field);
      Require(!text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos,
              "a result is not a plain number text");
    }
  }
  Require(!failure || stopped, "the failure names no field of the plan");

  if (failure) {
    if (failure->unreadable) {
      const auto& source = *failure->unreadable;
      const plan::ParsedNumber read = source.array == plan::FieldArray::Text1
                                          ? plan::ParseNumber(sheet.InputText(source.index))
                                          : plan::ParseResultNumber(sheet.ResultText(source.index));
      Require(read.failure == failure->kind, "the unreadable field reads after all");
    }
    const std::string message =
        plan::FailureLocation(*failure) + plan::FailureReason(*failure, sheet);
    Require(message.find('\n') == std::string::npos, "the failure message breaks its line");
  }
  CheckIndicatorsAndStressTable(sheet, !failure);
  return 0;
}
