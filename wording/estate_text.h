#pragma once

#include <string>
#include <string_view>

#include "calc/further_inputs.h"
#include "calc/inheritance_tax.h"
#include "calc/plan_sheet.h"

namespace plan {

// The words of the inheritance-tax estimate: its window, page, worksheet and
// block of the copied plan.

inline constexpr std::string_view kEstateTitle = "相続税の試算";

// What the estimate leaves out, in one sentence, wherever it is shown.
inline constexpr std::string_view kEstateSimplifications =
    "この試算は、財産を法定相続分で分け、配偶者の税額軽減のほかの控除を差し引かず、配偶者自身の"
    "次の相続を含めず、建物を計画表の「建物（６０％）」（5 年以内の新築は建築費総費用の 80 %）で"
    "評価し、家賃の収支を現預金として残したときの目安で、税務の助言ではありません。";

// "その他の財産（万円）", "子の数".
std::string_view EstateInputCaption(EstateInput input);

// What the check box of a yes/no input (calc/further_inputs.h) says,
// named by what checking it means: 「配偶者がいる」; the caption of any
// other input.
std::string_view EstateInputCheckCaption(EstateInput input);

// The unit it is typed in, for a screen reader: "万円", "人", "％"; empty
// for a choice of 0 or 1.
std::string_view EstateInputUnit(EstateInput input);

// The captions of the figures.
inline constexpr std::string_view kLandValueLetCaption = "土地の評価額（貸家建付地）";
inline constexpr std::string_view kBuildingValueLetCaption = "建物の評価額（貸家）";
inline constexpr std::string_view kEstateWithoutCaption = "相続税評価額（建てない場合）";
inline constexpr std::string_view kTaxWithoutCaption = "相続税の総額（建てない場合）";
inline constexpr std::string_view kCashCaption = "現預金";
inline constexpr std::string_view kDebtCaption = "借入残高";
inline constexpr std::string_view kEstateWithCaption = "相続税評価額（建てた場合）";
inline constexpr std::string_view kTaxWithCaption = "相続税の総額（建てた場合）";
inline constexpr std::string_view kTaxSavedCaption = "差額";
inline constexpr std::string_view kPayableWithoutCaption = "納める相続税（建てない場合）";
inline constexpr std::string_view kReliefCaption = "特例の減額";
inline constexpr std::string_view kBuildingValueCaption = "評価額（建物）";
inline constexpr std::string_view kPayableWithCaption = "納める相続税（建てた場合）";
inline constexpr std::string_view kPayableSavedCaption = "納める相続税の差";

// Why a year's difference is negative, in one sentence: the loan repaid by
// group credit life insurance when that is what makes the estate larger,
// else the rent kept as cash. None for a year whose differences are not
// negative as shown.
std::string_view EstateNegativeSavingReason(const EstateYear& year);

// The one line under the window's figures when some year's difference is
// negative; none when none is.
std::string_view EstateNegativeSavingNote(const InheritanceEstimate& estimate);

// A year of the table: "完成時" for year 0, else "10年目".
std::string EstateYearCaption(int year);

// The help's section on the estimate: each input, every rule in words, and
// what the estimate leaves out.
std::string EstateHelpText();

// Why the estimate was not made, naming the input or field at fault.
std::string EstateFailureMessage(const EstateFailure& failure, const PlanSheet& sheet,
                                 const EstateInputTexts& inputs);

// A figure as shown ("1968.0"), the dash when it is beyond a double.
std::string EstateFigureShown(double value);

// The block 「相続税の試算」 of the copied plan, tab-separated and starting
// with a blank line: the inputs, the values of the land and the building,
// the figures without building, then a line for each year of the table;
// an estimate that stopped gives its reason instead. Every cell is written
// by AppendCell (plan_text.h), as the sheet's are.
std::string EstateAsTabSeparatedText(const EstateInputTexts& inputs, const EstateOutcome& outcome,
                                     const PlanSheet& sheet);

// The blocks of a completed plan's copy beside the sheet and its figures,
// each with the plan's own further inputs: 「長期収支」, then 「相続税の試算」
// when the years were drawn up (the estimate stands on them).
std::string YearsAndEstateAsTabSeparatedText(const PlanSheet& completed,
                                             const FurtherInputs& further);

}  // namespace plan
