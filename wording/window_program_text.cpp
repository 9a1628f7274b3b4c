/*
 * Builds the bilingual texts for the command line and hands them back to the caller; nothing here
 * prints or exits. The help is one fixed literal, while the other texts are assembled per call
 * around a caller's value that first passes through QuoteForMessage. The functions share no state
 * and can be called in any order. Line endings differ: a refused argument gives one line without a
 * final newline, whereas the help and the two window failures end with one.
 */
#include "window_program_text.h"

#include "message_quote.h"
#include "text_template.h"

namespace plan {

// The view points at a string literal, so it stays valid for the whole run and the caller has
// nothing to free. Adjacent literals join into one string, so each line needs its own \n.
std::string_view WindowProgramUsage() {
  return "使い方: apartment-plan [--help | --version] [Qt のオプション] [[--] ファイル]\n"
         "\n"
         "ぬぴろアパート収支計画表を開きます。ピンクの欄に建築費、1室の家賃と世帯数、\n"
         "土地、管理費率、借入金を入力して「計算」を押すと、収入、固定資産税の見積り、\n"
         "元利均等の月返済額、月間・年間の収支と、1・3・5・10・20・30年目の返済計画表が\n"
         "出ます。金額の単位は万円です。ファイルを1つ指定すると、その計画を開きます。\n"
         "\n"
         "Usage: apartment-plan [--help | --version] [Qt options] [[--] FILE]\n"
         "Opens the window that draws up the income and expense plan of a rental\n"
         "apartment building: income, fixed-asset tax estimates, the level-payment\n"
         "loan repayment, the monthly and annual balance and a repayment plan table.\n"
         "Given a plan file (*.aplan), opens that plan and calculates it.\n"
         "\n"
         "  --help           この説明を表示して終了します / show this help and exit\n"
         "  --version        版を表示して終了します / show the version and exit\n"
         "\n"
         "Qt のオプションは次のものだけが使えます（値は次の引数に書きます）:\n"
         "Of Qt's options only these are taken (the value as the next argument):\n"
         "  -platform NAME   表示の仕組み / the window system (xcb, wayland, offscreen)\n"
         "  -display NAME    X サーバー / the X display, as DISPLAY (:0)\n"
         "  -style NAME      外観（-style=NAME も可） / the widget style (Fusion, Windows)\n"
         "  -reverse         右から左の配置 / lay the window out right to left\n"
         "\n"
         "See also plan-calc(1), the same calculation on standard input and output.\n";
}

std::string ArgumentRefusalText(ArgumentRefusal refusal, std::string_view argument) {
  const std::string quoted = QuoteForMessage(argument, 40);
  // There is no default label, so a compiler can warn when a new enumerator lacks a case. kUnknown
  // breaks out to the general wording after the switch, which also catches a value outside the
  // enumerators.
  switch (refusal) {
    case ArgumentRefusal::kValueMissing:
      return "値がありません / value missing: " + quoted;
    case ArgumentRefusal::kValueAttached:
      return "値は「=」でつながず、次の引数に書いてください / give the value as the next "
             "argument, not after '=': " +
             quoted;
    case ArgumentRefusal::kNotOffered:
      return "この Qt のオプションは使えません / this Qt option is not taken: " + quoted;
    case ArgumentRefusal::kSecondFile:
      return "開けるファイルは1つだけです / only one plan file can be opened: " + quoted;
    case ArgumentRefusal::kUnknown:
      break;
  }
  return "使えない引数です / unknown argument: " + quoted;
}

std::string NoDisplayText(std::string_view display) {
  const std::string quoted = QuoteForMessage(display, 40);
  // The test is on display itself, not on quoted: an empty name means there is nothing to quote,
  // so the sentence says DISPLAY is unset instead.
  const std::string japanese =
      display.empty() ? "画面（ディスプレイ）を開けなかったため、ウィンドウを表示できません"
                        "（DISPLAY が設定されていません）。\n"
                      : "画面（ディスプレイ「" + quoted +
                            "」）を開けなかったため、ウィンドウを表示できません。\n";
  const std::string english =
      display.empty()
          ? "No display could be opened (DISPLAY is not set), so the window cannot be shown.\n"
          : "The display '" + quoted + "' could not be opened, so the window cannot be shown.\n";
  // Four lines result: cause and advice in Japanese, then the same in English.
  return japanese + "デスクトップの中から起動するか、-display で X サーバーを指定してください。\n" +
         english + "Start the program from a desktop session, or name an X server with -display.\n";
}

std::string NoPlatformText(std::string_view platform, std::string_view available) {
  const std::string quoted = QuoteForMessage(platform, 40);
  const std::string listed = QuoteForMessage(available, 200);
  std::string japanese = FillTemplate(
      "表示の仕組み「{1}」がこの環境にないため、ウィンドウを表示できません。\n", {quoted});
  std::string english = FillTemplate(
      "The window system '{1}' is not available here, so the window cannot be shown.\n", {quoted});
  // With an empty list the advice is dropped, leaving two lines; with "xcb, offscreen" each
  // language gains a second line naming the choices.
  if (!available.empty()) {
    japanese += FillTemplate("-platform には次のどれかを指定してください：{1}\n", {listed});
    english += FillTemplate("Name one of these with -platform: {1}\n", {listed});
  }
  return japanese + english;
}

}  // namespace plan
