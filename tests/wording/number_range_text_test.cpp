// The refusal of every input beside the sheet, as the calculation that reads
// it stops: one sentence naming the input and what it may be, a range that
// starts with a figure set apart by a space and 「数」 alone not.

#include "wording/number_range_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "calc/further_inputs.h"
#include "wording/estate_text.h"
#include "wording/projection_text.h"
#include "worked_example.h"

namespace plan {
namespace {

// Why the projection, or the estimate drawn from it, refuses the text
// typed in the input the key names; none when neither does.
std::optional<std::string> Refusal(std::string_view key, std::string_view typed) {
  FurtherInputs inputs;
  FurtherInputText(inputs, FurtherInputOfKey(key).value()) = typed;
  const MemoryPlanSheet sheet = testing::CompletedWorkedExampleSheet();
  const ProjectionOutcome projection = ProjectPlan(sheet, inputs.assumptions);
  if (const auto* stop = std::get_if<ProjectionFailure>(&projection))
    return ProjectionFailureMessage(*stop, sheet, inputs.assumptions);
  const EstateOutcome estate =
      EstimateInheritance(sheet, std::get<Projection>(projection), inputs.estate);
  if (const auto* stop = std::get_if<EstateFailure>(&estate))
    return EstateFailureMessage(*stop, sheet, inputs.estate);
  return std::nullopt;
}

TEST(RefusedNumberMessage, EveryInputBesideTheSheetIsRefusedInOneSentence) {
  struct Case {
    std::string_view key;
    std::string_view typed;
    std::string_view message;
  };
  const Case cases[] = {
      {"Years", "51", "「試算期間」には 1 から 50 までの整数を入力してください（入力：「51」）。"},
      {"Vacancy", "x", "「空室率」には 0 以上 100 未満の数を入力してください（入力：「x」）。"},
      {"RentDecline", "100",
       "「家賃下落率（年）」には -100 より大きく 100 "
       "未満の数を入力してください（入力：「100」）。"},
      {"MajorRepair", "-1", "「大規模修繕費」には 0 以上の数を入力してください（入力：「-1」）。"},
      {"MajorRepairCycle", "",
       "「大規模修繕の周期」には 1 から 100 までの整数を入力してください（空欄です）。"},
      {"UsefulLife", "0",
       "「耐用年数」には 1 から 100 までの整数を入力してください（入力：「0」）。"},
      {"TaxRate", "101",
       "「所得税・住民税率」には 0 以上 100 以下の数を入力してください（入力：「101」）。"},
      {"OtherAssets", "x", "「その他の財産（万円）」には数を入力してください（入力：「x」）。"},
      {"OtherAssets", "", "「その他の財産（万円）」には数を入力してください（空欄です）。"},
      {"Spouse", "2",
       "「配偶者がいる」は、チェックを付けるか外して選んでください（Spouse は 1 か 0 です。入力："
       "「2」）。"},
      {"Spouse", "",
       "「配偶者がいる」は、チェックを付けるか外して選んでください（Spouse は 1 か 0 "
       "です。空欄です）。"},
      {"Children", "1.5",
       "「子の数」には 0 から 20 までの整数を入力してください（入力：「1.5」）。"},
      {"RoadPriceRatio", "0",
       "「路線価の割合（時価に対する％）」には 0 より大きく 100 以下の数を入力してください（入力："
       "「0」）。"},
      {"LeaseholdRatio", "91",
       "「借地権割合（％）」には 0 以上 90 以下の数を入力してください（入力：「91」）。"},
      {"LetRatio", "-1",
       "「賃貸割合（％）」には 0 以上 100 以下の数を入力してください（入力：「-1」）。"},
      {"SmallLotRelief", "x",
       "「小規模宅地等の特例（貸付事業用）を適用する」は、チェックを付けるか外して選んでください"
       "（SmallLotRelief は 1 か 0 です。入力：「x」）。"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.key, c.typed), c.message) << c.key;
}

}  // namespace
}  // namespace plan
