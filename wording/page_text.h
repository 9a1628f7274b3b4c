#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the printed plan besides its captions.
inline constexpr std::string_view kPageFooter = "金額の単位は万円";
inline constexpr std::string_view kIncompletePlanMark = "この計画表は計算が完了していません";

// The date of printing as the page's header shows it: "2026年12月20日".
std::string PrintDate(int year, int month, int day);

// The print preview's commands, in the program's words whether or not
// Qt's own translations are installed.
inline constexpr std::string_view kPreviewPrint = "印刷";
inline constexpr std::string_view kPreviewPageSetup = "ページ設定";
inline constexpr std::string_view kPreviewZoomIn = "拡大";
inline constexpr std::string_view kPreviewZoomOut = "縮小";
inline constexpr std::string_view kPreviewFitWidth = "幅に合わせる";
inline constexpr std::string_view kPreviewFitPage = "ページ全体を表示";
inline constexpr std::string_view kPreviewFirstPage = "最初のページ";
inline constexpr std::string_view kPreviewPreviousPage = "前のページ";
inline constexpr std::string_view kPreviewNextPage = "次のページ";
inline constexpr std::string_view kPreviewLastPage = "最後のページ";
inline constexpr std::string_view kPreviewPortrait = "縦向き";
inline constexpr std::string_view kPreviewLandscape = "横向き";
inline constexpr std::string_view kPreviewSinglePage = "1ページずつ表示";
inline constexpr std::string_view kPreviewFacingPages = "見開きで表示";
inline constexpr std::string_view kPreviewAllPages = "全ページを並べて表示";

// A command's tooltip with the keys that give it: "印刷 (Ctrl+P, Return)".
std::string CommandWithKeys(std::string_view command, std::string_view keys);

}  // namespace plan
