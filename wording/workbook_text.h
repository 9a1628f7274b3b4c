#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the plan saved as an Excel workbook.
inline constexpr std::string_view kSaveWorkbookCommand = "Excel形式で保存…";
inline constexpr std::string_view kSaveWorkbookTitle = "Excel形式で保存";
inline constexpr std::string_view kWorkbookFilter = "Excel ブック (*.xlsx)";
inline constexpr std::string_view kWorkbookSaveFailedHeadline = "Excel形式で保存できませんでした";
inline constexpr std::string_view kWorkbookNotMade = "Excel形式のファイルを作れませんでした";
// The worksheet that lays the plan out as the window does.
inline constexpr std::string_view kPlanSheetName = "計画表";

// The comparison of plans saved as a workbook: the headings of its columns
// of blocks and captions, and of the column beside each plan after the
// first that holds its difference to the first.
inline constexpr std::string_view kComparisonBlockHeading = "区分";
inline constexpr std::string_view kComparisonCaptionHeading = "項目";
inline constexpr std::string_view kComparisonDifferenceHeading = "差";

}  // namespace plan
