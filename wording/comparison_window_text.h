#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "comparison_text.h"

namespace plan {

// The words of the window 「計画の比較」 beyond the rows of the comparison
// (wording/comparison_text): its commands, what a screen reader hears of
// its table, why a plan's column has no figures, and its messages.

inline constexpr std::string_view kAddPlanFilesCommand = "ファイルを追加…";
inline constexpr std::string_view kAddPlanFilesTitle = "比較する計画ファイルを選択";
inline constexpr std::string_view kRemoveColumnCommand = "列を削除";
inline constexpr std::string_view kMoveColumnLeftCommand = "左へ移動";
inline constexpr std::string_view kMoveColumnRightCommand = "右へ移動";
inline constexpr std::string_view kCopyComparisonCommand = "表をコピー";
inline constexpr std::string_view kComparisonTableName = "計画の比較の表";
inline constexpr std::string_view kComparisonTableDescription =
    "計画を列見出し、項目を行見出しとして並べます。1列目が基準で、"
    "1列目と異なる値は太字にし、数値には1列目との差を括弧で添えます。";
// What a reader hears of a cell that differs from the first column.
inline constexpr std::string_view kDiffersFromFirstNote = "1列目と異なります";
// The column of a plan whose window has not calculated it yet.
inline constexpr std::string_view kPlanNotCalculatedReason =
    "この計画はまだ計算されていません。「計算」を押してください";
inline constexpr std::string_view kComparisonEmptyNote =
    "比較する計画がありません。計画のウィンドウで計算するか、「ファイルを追加…」で計画ファイルを"
    "選んでください。";
inline constexpr std::string_view kComparisonChartName = "累計の比較グラフ";
// Over the chart when it has no line to draw, its axes then unlabelled.
inline constexpr std::string_view kComparisonChartEmptyNote =
    "累計を描ける計画がありません。線は、計算が完了していて長期収支を計算できる計画ごとに描きます"
    "。";
inline constexpr std::string_view kComparisonChartDescription =
    "計画ごとの税引後CFの累計を、年ごとの線で示します。線は色と線の種類で区別し、凡例に計画の名前"
    "を示します。計算が完了していない計画の線はありません。数値は表で読めます。";

// A cell's text with its difference to the first column: 「660（+180）」.
std::string CellWithDifference(std::string_view text, std::string_view difference);
// A cell as the table shows it, on the screen and on paper: its text, with
// its difference beside it where it differs by a number.
std::string ShownComparisonCell(const ComparisonCell& cell);

// What a reader hears of a number that differs from the first column, with
// the difference: 「1列目と異なります（差 +2）」.
std::string DiffersFromFirstBy(std::string_view difference);

// A row's header: its block and its caption, 「入力：建築費」.
std::string ComparisonRowHeader(std::string_view block, std::string_view caption);

// Why a file was not added: it is already a column; the columns are full.
std::string FileAlreadyComparedMessage(std::string_view path);
std::string ComparisonFullMessage(std::size_t most);

// The plans of open windows the full columns leave out, by their titles;
// each takes the place a column leaves, in the order the windows opened.
std::string WindowPlansNotShownMessage(std::span<const std::string> titles, std::size_t most);

// Where a file's column comes from, for its header's tooltip and a screen
// reader: the file, and once it changed on disk, that it was read again
// and when (「14:02:05」).
std::string FileColumnNote(std::string_view path);
std::string FileColumnReadAgainNote(std::string_view path, std::string_view time);

}  // namespace plan
