/*
 * Composes the Japanese and English help of a command-line plan calculator and the messages for
 * its usage errors. The help is one long template: PlanCalcUsage gathers the input fields, the
 * keys with their defaults and the limits from the tables of the calculation, wraps the two lists
 * of keys with UnderTheOption and has FillTemplate put them in at numbered places. The message
 * functions fill one-line templates the same way. They return their text and leave the printing to
 * the caller.
 */
#include "plan_calc_text.h"

#include <vector>

#include "calc/further_inputs.h"
#include "calc/inheritance_tax.h"
#include "calc/plan_fields.h"
#include "calc/plan_projection.h"
#include "comparison_text.h"
#include "further_input_captions.h"
#include "message_quote.h"
#include "read_failure.h"
#include "text_template.h"

namespace plan {
namespace {

// The limit handed to QuoteForMessage when a message repeats an option or argument as it was
// typed. NotAloneMessage does not use it.
constexpr std::size_t kMostShownArgumentCharacters = 40;

// Words under an option's description ("Years=35 Vacancy=5 …"), indented
// and wrapped as the rest of the help.
std::string UnderTheOption(const std::vector<std::string>& words) {
  constexpr std::string_view kIndent = "                ";
  // Counted in bytes, indent included. A Japanese character in a choice's words takes three bytes
  // in UTF-8 but usually two columns, so a line with such words breaks before it reaches 78
  // columns.
  constexpr std::size_t kMostLineBytes = 78;
  std::string text(kIndent);
  // Offset in text of the current line's first byte; the line's length so far is text.size() minus
  // this.
  std::size_t line_start = 0;
  for (const std::string& word : words) {
    // True once the line holds a word after its indent. The first word of a line thus gets neither
    // a space nor a break before it, and a word too long for the limit stands whole on a line of
    // its own.
    if (text.size() > line_start + kIndent.size()) {
      // The 1 is the space before the word. After the indent and "Years=35" the line has 24 bytes;
      // "Vacancy=5" would make it 24 + 1 + 9 = 34, so it stays. Exactly 78 bytes still fit.
      if (text.size() - line_start + 1 + word.size() > kMostLineBytes) {
        text.append("\n");
        line_start = text.size();
        text.append(kIndent);
      } else {
        text.append(" ");
      }
    }
    text.append(word);
  }
  // Ends without a line feed, which the template supplies after {4} and {5}; an empty list gives
  // the bare indent.
  return text;
}

// "Years=35"; a choice with its texts and words, "TaxMethod=1 (1 累進, 0 一定)".
std::string KeyWithDefault(std::size_t position) {
  // The same position picks the row here and its words in FurtherInputWordsAt below, so both must
  // keep one order.
  const FurtherInputRow& row = kFurtherInputRows[position];
  std::string text = std::string(row.key) + "=" + std::string(row.default_text);
  if (row.kind != FurtherInputKind::kChoice) return text;
  // Each choice is followed by its words, so choice_words needs an entry for each entry of
  // row.choices. The first choice opens the bracket that the last return closes.
  for (std::size_t i = 0; i < row.choices.size(); ++i) {
    text += (i == 0 ? " (" : ", ") + std::string(row.choices[i]) + " " +
            std::string(FurtherInputWordsAt(position).choice_words[i]);
  }
  return text + ")";
}

}  // namespace

// The lists of keys are built once and put into both languages, so the two halves of the help
// cannot disagree on a key or a default.
std::string PlanCalcUsage(std::string_view plan_file_header) {
  const std::string fields = InputFieldList();
  const std::string last_result = std::to_string(kResultFieldCount);
  std::vector<std::string> assumption_lines;
  for (const Assumption assumption : kAssumptions)
    assumption_lines.push_back(KeyWithDefault(FurtherInputPosition(assumption)));
  std::vector<std::string> estate_lines;
  for (const EstateInput input : kEstateInputs) {
    estate_lines.push_back(std::string(EstateInputKey(input)) + "=" +
                           std::string(EstateInputDefaultText(input)));
  }
  const std::string assumptions = UnderTheOption(assumption_lines);
  const std::string estate = UnderTheOption(estate_lines);
  // The places count from 1 in the order of the list at the end: {1} the fields, {2} the header,
  // {3} the last result, {4} the assumptions, {5} the estate's lines, {6} the most plans compared.
  // Both halves use these numbers, so an entry inserted in the middle renumbers both. Figures
  // written out in the text, such as the 17 lines a year or the occupancies 100 to 70, are not
  // filled in and must be changed by hand in each half.
  return FillTemplate(
      "使い方: plan-calc [--indicators] [--projection] [--inheritance] [ファイル]\n"
      "        plan-calc --compare ファイル…\n"
      "        plan-calc --help | --version\n"
      "\n"
      "賃貸アパートの収支計画表を作ります。ファイル（省略すると標準入力）から入力欄を\n"
      "Text1(i)=テキスト の行で読み、結果の欄 Lbl(1)=テキスト から Lbl({3})=テキスト を\n"
      "標準出力に書きます。i は入力欄の番号 {1}\n"
      "で、最初の「=」の後ろがその欄の文字列です。書かれていない欄は空のままで、同じ欄が\n"
      "2 度あれば後の行が使われます。「#」で始まる行（1 行目の「{2}」\n"
      "など）、Name= の行（物件名）と空の行は計算に使いません。改行、制御文字、U+2028、\n"
      "U+2029 と \\ は、入力でも出力でも \\u と 16 進数 4 桁（改行は \\u000A、\\ は\n"
      "\\u005C）で書きます。金額の単位は万円です。\n"
      "\n"
      "  --indicators  計画表ができたとき、Lbl({3}) の後に投資指標（GrossYield=12.41% から\n"
      "                OwnFunds=800 まで）と、入居率 100, 90, 80, 70 % と金利の上げ幅\n"
      "                0, 1, 2, 3 ポイントの組ごとの 5 年目の年間実収入\n"
      "                Stress(入居率,上げ幅)=テキスト も書きます\n"
      "  --projection  計画表ができたとき、その後（--indicators があれば投資指標の後）に\n"
      "                長期収支を書きます：年 t = 1 から試算期間まで、Income(t)= から\n"
      "                Rate(t)= までの 17 行ずつと、LoanEndYear=、DeadCrossYear=、\n"
      "                CumulativeNegativeYear=、FirstNegativeCashFlowYear=、\n"
      "                TotalInterest=。前提は次の形の行で読み、書かれていなければこの値\n"
      "                です（1 行目が計画表のファイルの見出しなら、その版のファイルを\n"
      "                開いたときの値：版 1 から 3 では TaxMethod=0、EquipmentShare=0）。\n"
      "                前提を使えないときは計画表の欄だけを書き、理由を標準エラー出力に\n"
      "                書いて 1 で終わります：\n"
      "{4}\n"
      "  --inheritance 計画表ができたとき、最後に相続税の試算を書きます：LandValueLet=、\n"
      "                BuildingValueLet=、EstateWithout=、TaxWithout=、PayableWithout= と、\n"
      "                完成時（t = 0）、5 年ごと、試算期間の最後の年 t の Cash(t)=、\n"
      "                Debt(t)=、DebtDeducted(t)=、Relief(t)=、BuildingValue(t)=、\n"
      "                EstateWith(t)=、TaxWith(t)=、TaxSaved(t)=、PayableWith(t)=、\n"
      "                PayableSaved(t)=。長期収支の前提と次の形の行で読み、書かれて\n"
      "                いなければこの値です：\n"
      "{5}\n"
      "  --compare     計画表のファイル（1 つから {6} つ）を並べて比べます：1 行目に各計画の\n"
      "                物件名（なければファイル名）、続いて入力、主な結果、投資指標、金利上昇・\n"
      "                空室、長期収支の行ごとに、項目名と各計画の値をタブ区切りで書きます\n"
      "\n"
      "終了ステータス: 0 計画表ができた / 1 計算できなかった（欄はそのまま出力し、理由は\n"
      "標準エラー出力へ） / 2 使い方の誤り（引数か入力の行） / 3 入力を読めなかったか\n"
      "出力を書けなかった / 4 メモリが足りなかった。\n"
      "\n"
      "Usage: plan-calc [--indicators] [--projection] [--inheritance] [FILE]\n"
      "       plan-calc --compare FILE...\n"
      "       plan-calc --help | --version\n"
      "\n"
      "Draws up the income and expense plan of a rental apartment building.\n"
      "FILE (standard input when it is not given) holds lines Text1(i)=TEXT for the\n"
      "input fields i = {1}; everything after\n"
      "the first '=' is the field's text. A field not given stays empty; a later line\n"
      "for the same field wins. Lines starting with '#' (such as the plan file's\n"
      "first line '{2}'), a Name= line (the plan's name) and\n"
      "empty lines do not enter the calculation. Line breaks, control characters,\n"
      "U+2028, U+2029 and the backslash are written as \\u and four hexadecimal\n"
      "digits, in the input and the output alike (a line feed is \\u000A, the\n"
      "backslash \\u005C). Prints the result fields Lbl(1)=TEXT to Lbl({3})=TEXT.\n"
      "\n"
      "  --indicators  when the plan was completed, also print after Lbl({3}) the\n"
      "                investment figures (GrossYield=12.41% to OwnFunds=800) and the\n"
      "                year-5 net income with 100, 90, 80 or 70 % of the units let and\n"
      "                the rate raised by 0, 1, 2 or 3 points: Stress(O,D)=TEXT\n"
      "  --projection  when the plan was completed, also print after it (and after the\n"
      "                indicators) the plan over the years: for t = 1 to Years the 17\n"
      "                lines Income(t)= to Rate(t)=, then LoanEndYear=,\n"
      "                DeadCrossYear=, CumulativeNegativeYear=,\n"
      "                FirstNegativeCashFlowYear= and TotalInterest=. Its assumptions\n"
      "                are read from lines of this form, and are these when not given\n"
      "                (after a plan file's header on the first line, what a file of its\n"
      "                version opens with: TaxMethod=0 and EquipmentShare=0 for versions\n"
      "                1 to 3); one that cannot be used prints the fields alone, says why\n"
      "                and exits with 1:\n"
      "{4}\n"
      "  --inheritance when the plan was completed, also print last the inheritance-tax\n"
      "                estimate: LandValueLet=, BuildingValueLet=, EstateWithout=,\n"
      "                TaxWithout=, PayableWithout=, then Cash(t)=, Debt(t)=,\n"
      "                DebtDeducted(t)=, Relief(t)=, BuildingValue(t)=, EstateWith(t)=,\n"
      "                TaxWith(t)=, TaxSaved(t)=, PayableWith(t)= and PayableSaved(t)=\n"
      "                for t = 0 (completion), every fifth year and the projection's\n"
      "                last year. It uses the projection's assumptions and lines of\n"
      "                this form, which are these when not given:\n"
      "{5}\n"
      "  --compare     set the plans of 1 to {6} plan files side by side: a first line\n"
      "                of their names (or file names), then a line for each input, main\n"
      "                result, indicator, stress cell and projection figure, its caption\n"
      "                and each plan's text, separated by tabs\n"
      "\n"
      "Exit status: 0 when the plan was completed; 1 when the calculation failed\n"
      "(the fields as they stand are printed, the reason goes to standard error);\n"
      "2 for a usage error (an argument or an input line); 3 when the input could not\n"
      "be read or standard output could not be written; 4 when memory ran out.\n"
      "Messages are in Japanese. See plan-calc(1).\n",
      {fields, plan_file_header, last_result, assumptions, estate,
       std::to_string(kMostComparedPlans)});
}

std::string UnknownOptionMessage(std::string_view option) {
  return FillTemplate("使えないオプションです：「{1}」",
                      {QuoteForMessage(option, kMostShownArgumentCharacters)});
}

std::string ExtraArgumentMessage(std::string_view argument) {
  return FillTemplate("余分な引数です：「{1}」（読むファイルは 1 つだけ指定します）",
                      {QuoteForMessage(argument, kMostShownArgumentCharacters)});
}

// Only words the error; the caller does the counting and the check. The upper limit comes from
// kMostComparedPlans, while the lower limit of 1 is part of the text. With 7 files, {1} is 6 and
// {2} is 7.
std::string CompareCountMessage(std::size_t files) {
  return FillTemplate("--compare で比べる計画表のファイルは 1 つから {1} つまでです（{2} つ指定）",
                      {std::to_string(kMostComparedPlans), std::to_string(files)});
}

// The option goes in as it stands, without QuoteForMessage, so this suits an option the program
// knows, not arbitrary typed text.
std::string NotAloneMessage(std::string_view option) {
  return FillTemplate("「{1}」はほかの引数と一緒には使えません", {option});
}

}  // namespace plan
