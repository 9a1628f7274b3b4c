#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// The words of the printed plan besides its captions.
inline constexpr std::string_view kPageFooter = "金額の単位は万円";
inline constexpr std::string_view kIncompletePlanMark = "この計画表は計算が完了していません";
// Said once, at the foot of the sheet's page: the sheet writes a whole
// figure with its point, as 「33.」, which a reader takes for a typo.
inline constexpr std::string_view kWholeFigureNote =
    "「33.」のように「.」で終わる金額は、画面と同じく万円未満を丸めた値です";
// The number of a page of all the document's pages, in its footer: "2 / 5".
std::string PageNumber(int page, int pages);

// The date of printing as the page's header shows it: "2026年12月20日".
std::string PrintDate(int year, int month, int day);

// A figure too long for its box shows cut, after or before 「…」: the box
// carries a numbered mark, and the foot of the page a note with the whole
// text, as the window's tooltip would give it. "※1".
std::string CutFigureMark(int number);
// "※1 建築費総費用合計: -99999999999999999999". The whole text quoted as a
// message quotes it (an invisible character by its code); one longer than
// kMostNoteCharacters keeps its start and its end around a statement of how
// many characters were left out.
inline constexpr std::size_t kMostNoteCharacters = 300;
std::string CutFigureNote(int number, std::string_view caption, std::string_view whole);
// The heading of a page that carries the notes its page had no room for.
inline constexpr std::string_view kContinuedNotesHeading = "注記（前のページの続き）";
// The last line of notes on a page whose notes go on on the next one.
inline constexpr std::string_view kNotesContinueMark = "（注記は次のページに続きます）";

// The pages after the figures: the plan over the years and the estate.
// A heading whose table goes on from the page before: 「長期収支（続き）」.
std::string ContinuedHeading(std::string_view heading);
// A figure of a table by its row and its column, as its note names it:
// 「3年目・収入」.
std::string TableCellCaption(std::string_view row, std::string_view column);
// The estimate is drawn up from the plan over the years: when that stopped,
// its page says so before the reason.
inline constexpr std::string_view kEstateNeedsProjection =
    "相続税の試算は長期収支の累計と借入残高から計算するため、長期収支が計算できないと試算できませ"
    "ん。";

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

// The preview's fields and its pages, named for screen readers.
inline constexpr std::string_view kPreviewPagesName = "印刷プレビューのページ";
inline constexpr std::string_view kPreviewPageNumberName = "ページ番号";
inline constexpr std::string_view kPreviewZoomName = "表示倍率";

// A command's tooltip with the keys that give it: "印刷 (Ctrl+P, Return)".
std::string CommandWithKeys(std::string_view command, std::string_view keys);

}  // namespace plan
