#include "calc/further_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "worked_example.h"

namespace plan {
namespace {

// The estimate of the worked example, with the small-lot relief (so that
// the switch of its three years changes a figure), and one input's text
// changed.
EstateOutcome EstimateWith(EstateInput input, const std::string& text) {
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  const Projection projection = std::get<Projection>(ProjectPlan(sheet, DefaultAssumptionTexts()));
  EstateInputTexts texts = DefaultEstateInputTexts();
  texts[EstateInputPosition(EstateInput::OtherAssets)] = "20000";
  texts[EstateInputPosition(EstateInput::SmallLotRelief)] = "1";
  texts[EstateInputPosition(input)] = text;
  return EstimateInheritance(sheet, projection, texts);
}

// What each choice changes: the tax without building (the spouse an heir),
// the estate with it at completion (the relief of a business-scale owner,
// the new building's value, the loan deducted) and in the last year (the
// relief).
std::tuple<double, double, double> Figures(const EstateOutcome& outcome) {
  const auto& estimate = std::get<InheritanceEstimate>(outcome);
  return {estimate.tax_without, estimate.years.front().estate_with,
          estimate.years.back().estate_with};
}

TEST(FurtherInputs, TheEstatesChoicesAreYesOrNo) {
  EXPECT_EQ(KindOf(EstateInput::Spouse), FurtherInputKind::kYesNo);
  EXPECT_EQ(KindOf(EstateInput::SmallLotRelief), FurtherInputKind::kYesNo);
  EXPECT_EQ(KindOf(EstateInput::Children), FurtherInputKind::kNumber);
  EXPECT_EQ(FurtherInputKindAt(*FurtherInputOfKey("Spouse")), FurtherInputKind::kYesNo);
  EXPECT_EQ(FurtherInputKindAt(*FurtherInputOfKey("Years")), FurtherInputKind::kNumber);
}

// A check box shows what the calculation reads: checked for a text it
// reads as yes, unchecked for no, and neither for a text it refuses. A
// box that showed otherwise would hide which figures the window shows.
TEST(FurtherInputs, AYesNoTextReadsAsTheCalculationReadsIt) {
  const std::pair<std::string, std::optional<bool>> cases[] = {
      {"1", true},           {"0", false},        {"1.0", true},
      {"0.00", false},       {"2", std::nullopt}, {"-1", std::nullopt},
      {"0.5", std::nullopt}, {"x", std::nullopt}, {"", std::nullopt},
  };
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    if (FurtherInputKindAt(position) != FurtherInputKind::kYesNo) continue;
    const EstateInput input = kEstateInputs[position - kAssumptions.size()];
    const auto yes = Figures(EstimateWith(input, std::string(kYesText)));
    const auto no = Figures(EstimateWith(input, std::string(kNoText)));
    EXPECT_NE(yes, no) << FurtherInputKey(position);
    EXPECT_TRUE(YesNoOf(EstateInputDefaultText(input))) << FurtherInputKey(position);
    for (const auto& [text, says] : cases) {
      SCOPED_TRACE(std::string(FurtherInputKey(position)) + " = " + text);
      EXPECT_EQ(YesNoOf(text), says);
      const EstateOutcome outcome = EstimateWith(input, text);
      if (!says) {
        ASSERT_TRUE(std::holds_alternative<EstateFailure>(outcome));
        EXPECT_EQ(std::get<EstateFailure>(outcome).input, input);
      } else {
        EXPECT_EQ(Figures(outcome), *says ? yes : no);
      }
    }
  }
}

}  // namespace
}  // namespace plan
