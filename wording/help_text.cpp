/*
 * Builds the help window's plain text by joining sections: the inputs, how results are found, the
 * commands, the keyboard, and the projection and estate help written elsewhere. HelpText calls one
 * helper for each of the first three, and these get the names of fields and commands from shared
 * functions and constants, so a renamed caption carries through. Formulas, key names and limits
 * are literals here and must be changed by hand along with the behaviour they describe. No state
 * is kept, and each call builds the text anew.
 */
#include "help_text.h"

#include "calc/plan_fields.h"
#include "captions.h"
#include "comparison_text.h"
#include "comparison_window_text.h"
#include "document_text.h"
#include "estate_text.h"
#include "indicator_captions.h"
#include "input_units.h"
#include "projection_help.h"
#include "projection_text.h"
#include "spoken_text.h"
#include "workbook_text.h"

namespace plan {
namespace {

// An input by the name a screen reader gives it, so that the help and the
// reader call it one thing (「土地 坪数」, not its caption 「坪」).
std::string Input(int index) { return "「" + InputName(index) + "」"; }
// The index counts in the Lbl array, while Input takes the index of an input field. The two are
// not interchangeable, though both are plain int and the compiler would accept either.
std::string Result(int index) { return "「" + FieldCaption({FieldArray::Lbl, index}) + "」"; }

// What each input is, beside its caption and unit.
std::string_view InputMeaning(int index) {
  // The cases are the same thirteen indexes that input_units.cpp lists with their units. That
  // table checks its size at compile time, but nothing does so here: a field added to kInputFields
  // without a case falls to the default, and its line in the help ends right after the "…".
  switch (index) {
    case 1:
      return "建物の工事費";
    case 2:
      return "建物以外の工事費（外構、給排水など）";
    case 3:
      return "登記、設計料などの諸費用";
    case 5:
      return "1室の1か月の家賃";
    case 6:
      return "1室の1か月の共益費";
    case 7:
      return "1室の1か月の駐車場代";
    case 8:
      return "室数";
    case 17:
      return "土地の面積";
    case 18:
      return "土地の1坪あたりの時価";
    case 23:
      return "年間家賃に対する管理費（修繕費）の割合。小数点以下は切り捨てます";
    case 25:
      return "借入金の額";
    case 26:
      return "年利";
    case 27:
      return "返済の年数";
    default:
      return {};
  }
}

std::string Inputs() {
  std::string text = "■ 入力（ピンクの欄）\n";
  // The help lists the inputs in the order of kInputFields. Index 27, for one, gets the unit 年 and
  // the meaning 返済の年数. The unit and the meaning are views, turned into std::string so that + can
  // join them.
  for (const int index : kInputFields) {
    text += "・" + Input(index) + "（単位：" + std::string(InputUnit(index)) + "）… " +
            std::string(InputMeaning(index)) + "\n";
  }
  return text +
         "数値だけを入力します（「5,000」「５０００」も読めます）。単位や「約」は付けません。\n";
}

// These are the calculation's rules retold in words; nothing is computed here, so a changed rate,
// rounding or year in the calculation needs the same change in this text. Only the field names
// inside the formulas are looked up.
std::string Results() {
  // Figures to check the wording against: 100 坪 at 50 万円 give a land tax of 100 × 50 × 0.166 × 0.8
  // × 0.014 = 9.296, rounded to 9. A construction cost of 5,000 gives a halved building tax of
  // 5,000 × 0.6 × 0.5 × 0.014 = 21. With a yearly net income of 100 in year 1 and 80 in year 5,
  // the running totals are 100, 300 and 480 for years 1, 3 and 5, then 880, 1,680 and 2,480 for
  // years 10, 20 and 30.
  return "■ 結果の求め方\n"
         "「整数」とある結果は整数に丸め（ちょうど半分は偶数の側へ）、「小数1桁」とある結果は"
         "小数1桁に丸めます。ほかは有効数字15桁までです。どの結果も画面に出た値のまま次の"
         "計算に使います。\n"
         "・" +
         Result(kTotalBuildingCost) + " = " + Input(kConstructionCost) + " ＋ " +
         Input(kAncillaryWorks) + " ＋ " + Input(kOtherExpenses) + "\n" +
         "・家賃収入・共益費・駐車場の月額 = 1室の額 × " + Input(kUnits) +
         "、年間 = 月額 × 12。"
         "収入合計②はその合計\n" +
         "・" + Result(kLandTax) + "（整数）= " + Input(kLandArea) + " × " +
         Input(kLandPricePerTsubo) + " × 0.166 × 0.8 × 1.4％\n" + "・" + Result(kBuildingValue) +
         " = " + Input(kConstructionCost) + "、" + Result(kHalvedBuildingTax) +
         "（整数）= " + Input(kConstructionCost) +
         " × 60％ × 1/2 × 1.4％（新築から3年間は半額）\n" + "・" + Result(kManagementFee) +
         "（整数）= 年間の家賃収入 × " + Input(kManagementFeeRate) + "\n" + "・" +
         Result(kMonthlyRepayment) + "（整数、元利均等）= " + Input(kLoanAmount) +
         " × r × (1＋r)^n ÷ ((1＋r)^n − 1)。r は年利 ÷ 12、n は返済期間 × 12\n" + "・" +
         Result(kMonthlyBalance) + "（整数）= 月額収入額② − 月額返済額①、" +
         Result(kAnnualBalance) + "（整数）= × 12\n" +
         "・返済計画表（1・3・5・10・20・30年目）：年間家賃収入は収入合計②の年間、年間返済額は"
         "月返済額① × 12、固資税は土地と建物（建物は5年目から2倍）、管理費、年間実収入は"
         "収入からこれらを引いた額\n" +
         "・年間収入金合計（小数1桁）：1年目は1年目の年間実収入、3年目はその3倍、5年目は4倍に"
         "5年目の年間実収入を足した額、10・20・30年目は5年目の合計（小数切り捨て）に5年目の"
         "年間実収入の5・15・25年分を足した額\n"
         "読めない入力、0 での割り算（返済期間や金利が 0）、大きすぎる値があると、計算はそこで"
         "止まり、理由が表示されます。\n";
}

// A command as its menu shows it, with its key when it has one.
std::string Command(std::string_view caption, std::string_view keys = {}) {
  std::string text(caption);
  // Without keys the caption stands alone, with no blank left behind it. The keys follow after a
  // blank, not in parentheses as CommandWithKeys in page_text.cpp writes them.
  if (!keys.empty()) text.append(" ").append(keys);
  return text;
}

// The keys are given at each mention, because one command can have different keys in different
// windows: kSavePdfCommand has none among the plan's commands but Ctrl+S in the comparison, where
// the plan's own Ctrl+S is kSaveCommand. A changed key has to be changed at every mention, in
// HelpText's keyboard section too.
std::string Commands() {
  // Captions that are string views go in through Command or std::string, either of which gives + a
  // string to join. The counts in the text (13 inputs, 10 recent files, 6 plans compared) are
  // typed in, not taken from constants.
  return "■ ファイルとコマンド\n"
         "・" +
         Command(kNewCommand, "Ctrl+N") + "、" + Command(kOpenCommand, "Ctrl+O") + "、" +
         Command(kSaveCommand, "Ctrl+S") + "、" + Command(kSaveAsCommand, "Ctrl+Shift+S") +
         "：計画は13項目の入力、物件名、長期収支の前提と相続税の試算の入力をファイルに保存します。"
         "開くと入力を戻して計算します\n"
         "・" +
         Command(kRecentFilesMenu) + "：最後に開いた、または保存した計画（10件まで）。「" +
         std::string(kOpenCommand) + "」は前回のフォルダから始まります\n" + "・" +
         Command(kNewWindowCommand, "Ctrl+Shift+N") +
         "：別の計画を新しいウィンドウで作ります。計画のあるウィンドウで開いたファイルも、新しい"
         "ウィンドウに開きます。" +
         Command(kQuitCommand, "Ctrl+Q") + "はすべてのウィンドウを順に閉じます\n" +
         "・入力や物件名を変えた計画は、保存しないまま" + Command(kQuitCommand, "Ctrl+Q") +
         "、ウィンドウの×、" + std::string(kNewCommand) + "の前に「" +
         std::string(kSaveChangesQuestion) +
         "」とたずねます（一度も保存していない計画でも）\n"
         "・" +
         Command(kPlanNameCommand) +
         "：題名、印刷、ファイル名に使う名前（計算には使いません）\n"
         "・" +
         Command(kPrintCommand, "Ctrl+P") + "、" + Command(kSavePdfCommand) + "：計画表と「" +
         std::string(kIndicatorsTitle) + "」をA4横に\n" + "・" + Command(kSaveWorkbookCommand) +
         "：計画表と「" + std::string(kIndicatorsTitle) +
         "」のワークシートを、表計算ソフトで開けるファイル（.xlsx）に保存します\n" + "・" +
         Command(kCopyPlanCommand, "Ctrl+Shift+C") +
         "：表計算ソフトに貼り付けられる形でコピーします\n" + "・" + Command(kTakeInputsCommand) +
         "：ほかのウィンドウの計画か計画ファイルから、長期収支の前提と相続税の試算の入力を"
         "すべて読み込みます（計画表の13項目は変わりません）。二つの計画を同じ前提で比べるときに。"
         "「" +
         std::string(kProjectionTitle) + "」と「" + std::string(kEstateTitle) +
         "」のボタンからも。古い形式のファイルにない入力は、そのファイルを開いたときと同じ値です"
         "\n" +
         "・" + Command(kIndicatorsTitle, "Ctrl+I") + "：利回りなどの指標と「" +
         std::string(kStressTableTitle) + "」（計算が完了した計画の値）\n" + "・" +
         Command(kProjectionTitle, "Ctrl+L") +
         "：空室、家賃の下落、返済の終わり、減価償却と税を入れた年ごとの収支と、そのグラフ\n" +
         "・" + Command(kEstateTitle, "Ctrl+J") +
         "：建てた場合と建てない場合の相続税の総額の目安と、年がたつにつれての変わり方\n" + "・" +
         Command(kComparisonTitle, "Ctrl+K") +
         "：開いているウィンドウの計画と追加した計画ファイル（6件まで）を1列ずつ並べ、1列目と"
         "異なる値を太字と差で示します。入力は打つたびに、追加したファイルはほかで変更される"
         "たびに読み直します。名前が同じ計画はファイル名か番号（「名称未設定 2」）で区別し、"
         "6件を超えた計画は列が空くと開いた順に入ります。" +
         Command(kAddPlanFilesCommand) + "、" + Command(kPrintCommand, "Ctrl+P") + "、" +
         Command(kSavePdfCommand, "Ctrl+S") + "、" + Command(kSaveWorkbookCommand) + "、" +
         Command(kCopyComparisonCommand, "Ctrl+Shift+C") + "。" + Command(kRemoveColumnCommand) +
         "した計画は、そのウィンドウで Ctrl+K を押すと戻ります\n" + "・" +
         Command(kReadableColoursCommand) +
         "：計画表の文字と枠を同じ色合いのまま濃くして見やすくします（次に開いたときも続きます）。"
         "デスクトップがハイコントラストの配色のときは、その配色に従います\n" +
         "・" + Command(kQuitCommand, "Ctrl+Q") + "、" + Command(kHelpCommand, "F1") + "、" +
         Command(kAboutCommand) +
         "\n"
         "・入力を変えたあと「計算」を押すまで、結果は灰色の斜体になります\n";
}

}  // namespace

std::string HelpText() {
  // The three helpers end their text with a line break, so the one added after each leaves an
  // empty line before the next heading.
  return "ピンクの欄に数値を入力して「計算」を押すと、計画表ができます。金額の単位は万円です。\n"
         "Tab、Return、Enter で次の欄へ進みます（区切りごとに次のまとまりへ移ります）。\n\n" +
         Inputs() + "\n" + Results() + "\n" + Commands() +
         "\n■ キーボードで\n"
         "・Alt とメニューの文字（ファイル(F) なら Alt+F）、または F10 でメニューを開きます\n"
         "・Alt や Ctrl を押しながらの文字は、どの欄にも入力されません。ボタンの文字（保存(S) "
         "なら Alt+S）はそのボタンを押します\n"
         "・メニューキー、Shift+F10：どの欄でも計画表のメニュー\n"
         "・F6：入力欄と結果の欄を行き来します。結果の欄では矢印キーで移り、Home・End で最初と"
         "最後へ。F6、Shift+F6、Esc、Tab で元の入力欄に戻ります\n"
         "・Shift+Tab で一つ前の欄に戻ります\n"
         "・印刷プレビュー：Ctrl+P または Return で印刷、Ctrl+Shift+P "
         "でページ設定、Ctrl++・Ctrl+-・"
         "Ctrl+0 で拡大・縮小・ページ全体、PageUp・PageDown でページを移ります。ツールバーの"
         "ボタンは Alt と文字でも押せます（文字はボタンのヒントに出ます）\n"
         "・F1、Ctrl+I、Ctrl+L、Ctrl+J、Ctrl+K は、計画の横のどのウィンドウからも、その計画の"
         "ウィンドウを開きます。「計画の比較」からは、最後に使った計画のものを開きます\n"
         "・使い方や「投資指標」、「長期収支」、「相続税の試算」、「計画の比較」、印刷プレビューは "
         "Esc か Ctrl+W "
         "で閉じ、元の欄に"
         "戻ります\n"
         "・「計算」のあと、結果（年間収支合計と30年目の年間収入金合計）、または計算できなかった"
         "理由がウィンドウの下に出ます\n\n" +
         ProjectionHelpText() + "\n" + EstateHelpText();
}

}  // namespace plan
