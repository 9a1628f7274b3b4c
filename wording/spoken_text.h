#pragma once

#include <string>
#include <string_view>

namespace plan {

// What a screen reader says of the sheet, where the captions a sighted user
// sees beside a field are not enough on their own.

// The name of the input Text1(index): its caption, or what the field is
// where the caption is only its unit or one word of a block (「土地 坪数」
// for the land area captioned 「坪」, 「管理費率」 for the rate captioned 「％」).
std::string InputName(int index);
// The name as people say it, without the note in brackets: 「金利」 for
// 「金利（元利均等）」.
std::string ShortInputName(int index);
// Its unit, as the description: 「単位：万円」.
std::string InputDescription(int index);

// The legend's swatch, beside the note 「ピンクの処は必ず入力してください」.
inline constexpr std::string_view kSwatchName = "ピンク（入力欄の色）";

// The blocks of the sheet, as groups: named by their headings, or by what
// they hold where the sheet shows none.
inline constexpr std::string_view kBuildingCostBlock = "基本データ";
inline constexpr std::string_view kUnitRentBlock = "1室家賃設定";
inline constexpr std::string_view kIncomeBlock = "収入（月額・年間）";
inline constexpr std::string_view kLandTaxBlock = "固定資産税 土地（時価）";
inline constexpr std::string_view kBuildingTaxBlock = "固定資産税 建物（６０％）";
inline constexpr std::string_view kManagementFeeBlock = "管理費（修繕費）";
inline constexpr std::string_view kLoanBlock = "借入金と返済";
inline constexpr std::string_view kBalanceBlock = "収支計画";
inline constexpr std::string_view kRepaymentTableBlock = "ぬぴろ返済計画表";

// The state of a result, as its description: a figure left from an earlier
// calculation says so, not only by its grey.
inline constexpr std::string_view kResultNotCalculated = "まだ計算していません";
inline constexpr std::string_view kResultStale =
    "入力が変更されたあとの古い結果です。「計算」を押してください";
inline constexpr std::string_view kResultNotReached =
    "計算が途中で止まったため、前の計算の結果のままです";

// Said in the status bar after 「計算」: the two figures a user looks at first
// (年間収支合計 and the 30th year's accumulated net income), or why it
// stopped.
std::string CalculatedAnnouncement(std::string_view annual_balance,
                                   std::string_view year30_accumulated);
std::string FailedAnnouncement(std::string_view reason);

}  // namespace plan
