#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of the plan as a document: the menus, the questions before a
// plan is lost or handed over stale, the window title and the names offered
// for its files.

inline constexpr std::string_view kFileMenu = "ファイル";
inline constexpr std::string_view kNewCommand = "新規";
inline constexpr std::string_view kNewWindowCommand = "新しいウィンドウ";
inline constexpr std::string_view kOpenCommand = "開く…";
inline constexpr std::string_view kSaveCommand = "保存";
inline constexpr std::string_view kSaveAsCommand = "名前を付けて保存…";
inline constexpr std::string_view kPlanNameCommand = "物件名…";
inline constexpr std::string_view kQuitCommand = "終了";
// The plans last opened or saved, most recent first.
inline constexpr std::string_view kRecentFilesMenu = "最近使ったファイル";
inline constexpr std::string_view kNoRecentFiles = "（なし）";
inline constexpr std::string_view kRecentFileMissingHeadline = "ファイルが見つかりません";
// The plan handed over: copied, printed, saved as PDF.
inline constexpr std::string_view kCopyPlanCommand = "計画表をコピー";
inline constexpr std::string_view kCopyFieldCommand = "コピー";  // one result field's text
inline constexpr std::string_view kPrintCommand = "印刷…";
inline constexpr std::string_view kPrintPreviewTitle = "印刷プレビュー";
inline constexpr std::string_view kSavePdfCommand = "PDFに保存…";
inline constexpr std::string_view kSavePdfTitle = "PDFに保存";
inline constexpr std::string_view kPdfFilter = "PDF (*.pdf)";
inline constexpr std::string_view kEditMenu = "編集";
inline constexpr std::string_view kViewMenu = "表示";
// The sheet in colours that read at a higher contrast, with the same hues.
inline constexpr std::string_view kReadableColoursCommand = "見やすい配色";
inline constexpr std::string_view kHelpMenu = "ヘルプ";
inline constexpr std::string_view kHelpCommand = "使い方";
inline constexpr std::string_view kAboutCommand = "バージョン情報";

// The plan's name: the property or the landowner, not part of the sheet.
inline constexpr std::string_view kPlanNameTitle = "物件名";
inline constexpr std::string_view kPlanNamePrompt =
    "物件名（土地の所在地や地主のお名前など）を入力してください。\n"
    "ウィンドウの題名、印刷、ファイル名に使われます。空欄にもできます。";

// The plan files in the open and save dialogs: 「収支計画 (*.aplan)」.
inline constexpr std::string_view kPlanFileKind = "収支計画";
inline constexpr std::string_view kOpenTitle = "開く";
inline constexpr std::string_view kSaveAsTitle = "名前を付けて保存";

// Before edits would be lost (closing, 新規, 開く).
inline constexpr std::string_view kSaveChangesQuestion = "変更を保存しますか？";
inline constexpr std::string_view kSaveChangesDetail =
    "保存しないと、最後に保存したあとの変更は失われます。";
inline constexpr std::string_view kSaveButton = "保存";
inline constexpr std::string_view kDiscardButton = "保存しない";
inline constexpr std::string_view kCancelButton = "キャンセル";
// The buttons of the program's own dialogs and messages.
inline constexpr std::string_view kOkButton = "OK";
inline constexpr std::string_view kCloseButton = "閉じる";

// Asked before a save through a link replaces the file the link leads to,
// which may be anywhere: the link by its name, the file by its full path.
// 「報告.pdf」は「/srv/共有/実物.pdf」へのリンクです。
// リンク先の「実物.pdf」を置き換えますか？
std::string ReplaceLinkedFileQuestion(std::string_view link_name, std::string_view file_path);

// Before 保存 writes over a plan file that someone else changed since the
// window opened or last saved it: 上書きする / 名前を付けて保存… / キャンセル.
// file_name: the file's name, 「10戸案.aplan」.
std::string ChangedFileQuestion(std::string_view file_name);
inline constexpr std::string_view kChangedFileDetail =
    "上書きすると、ほかで変更された内容は失われます。";
inline constexpr std::string_view kOverwriteButton = "上書きする";

// Why a plan is not saved as a file another plan window holds: two windows
// would save over each other. other_label: that window's plan, as its title
// names it (PlanLabel).
std::string OpenInAnotherWindowText(std::string_view file_name, std::string_view other_label);

inline constexpr std::string_view kOpenFailedHeadline = "計画を開けませんでした";
inline constexpr std::string_view kSaveFailedHeadline = "計画を保存できませんでした";

// 「前提を読み込む…」: the plan takes what it holds beside the sheet (the
// projection's assumptions and the estate's inputs) from another plan
// window or a plan file, so that two plans are set side by side on the
// same assumptions; the sheet's inputs stay as they are.
inline constexpr std::string_view kTakeInputsCommand = "前提を読み込む…";
inline constexpr std::string_view kTakeInputsTitle = "前提を読み込む";
inline constexpr std::string_view kTakeInputsPrompt =
    "長期収支の前提と相続税の試算の入力を、どの計画から読み込みますか？\n"
    "計画表の入力は変わりません。";
// The list of the other plan windows, read by this name.
inline constexpr std::string_view kTakeInputsWindowsName = "開いている計画";
inline constexpr std::string_view kTakeInputsButton = "読み込む";
inline constexpr std::string_view kTakeInputsFromFileButton = "ファイルから…";
inline constexpr std::string_view kTakeInputsFailedHeadline = "前提を読み込めませんでした";
// What was taken from where, in the status bar: source is a plan window's
// label or a file's name. changed: whether the plan's inputs are others
// now (they may have been the same already). not_in_file: how many inputs
// the file had no line for (a file of an older version), which took what
// opening the file gives them.
std::string InputsTakenText(std::string_view source, bool changed, std::size_t not_in_file);

// A plan whose inputs changed after its last calculation.
inline constexpr std::string_view kInputsChangedNotice =
    "入力が変更されています。「計算」を押してください";
// The printed page's mark at the top and the copied plan's first line.
inline constexpr std::string_view kStalePlanMark =
    "入力が変更されています：この計画表の結果は変更後の入力で計算されていません";
// Asked before a plan that is not current is printed, saved or copied.
inline constexpr std::string_view kStaleOutputQuestion =
    "計画表は今の入力で計算されていません。出力する前に計算しますか？";
inline constexpr std::string_view kStaleOutputDetail =
    "「このまま出力」では、古い結果が灰色のまま、印のついた計画表になります。";
inline constexpr std::string_view kIncompleteOutputQuestion =
    "計画表の計算が完了していません。出力する前に計算しますか？";
inline constexpr std::string_view kCalculateThenOutputButton = "計算してから出力";
inline constexpr std::string_view kOutputAsItIsButton = "このまま出力";

// What tells one plan from another in a title: its name and its file's
// name, 「駅前12戸 (10戸案.aplan)」, or whichever of them it has, or nothing.
std::string PlanLabel(std::string_view plan_name, std::string_view file_name);

// The window's title: 「駅前12戸 (10戸案.aplan) — ぬぴろアパート収支計画表」, or
// the program's title alone for a plan without name or file.
std::string DocumentTitle(std::string_view plan_label);

// The title of the window 「投資指標」 of a plan: 「投資指標 — 駅前12戸 (10戸案.aplan)」.
std::string IndicatorsWindowTitle(std::string_view plan_label);
// The same for any window beside the plan: 「長期収支 — 駅前の土地」.
std::string BesideWindowTitle(std::string_view title, std::string_view plan_label);

// A recent file chosen from the menu that is no longer there.
// removed: whether the list without it could be kept.
std::string RecentFileMissingText(std::string_view path, bool removed);

// The name offered for a file of the plan, without its suffix:
// 「駅前の土地_収支計画表_20261220」, or 「収支計画表_20261220」 without a plan
// name. Characters a file name cannot hold or that would hide in it (a
// slash, controls, the directions' marks) become 「_」, and a long name is
// shortened between two characters to 60 characters and to what leaves the
// whole file name, suffix included, within the file system's 255 bytes, so
// that the offer is always a name the user can keep.
std::string SuggestedFileStem(std::string_view plan_name, int year, int month, int day);

// A menu or command caption with its access key, as Japanese programs show
// it: the letter in brackets after the words and before an ellipsis, as
// 「開く(&O)…」 for 「開く…」 and 'O'.
std::string WithAccessKey(std::string_view caption, char key);

// The version dialog: 「ぬぴろアパート収支計画表 バージョン 1.0.0」 and what it is.
std::string AboutText(std::string_view version);

}  // namespace plan
