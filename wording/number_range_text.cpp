/*
 * Words a number's allowed range and the messages that refuse an input. RangePhrase turns the
 * bounds into a phrase, RefusedNumberMessage sets it into a sentence, and the three refusal
 * messages share RefusedText for what was typed. They only word a refusal; the caller has already
 * decided on it.
 */
#include "number_range_text.h"

#include "calc/number_text.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {

std::string RangePhrase(const NumberRange& range) {
  const std::string lowest = range.lowest ? GeneralNumberText(*range.lowest) : std::string();
  const std::string highest = range.highest ? GeneralNumberText(*range.highest) : std::string();
  // Whole numbers are worded with both ends included, whatever the allowed flags say. Such a range
  // needs both bounds, as an unset one would leave a gap in the phrase.
  if (range.whole) return FillTemplate("{1} から {2} までの整数", {lowest, highest});
  if (!range.lowest && !range.highest) return "数";
  if (!range.highest)
    return FillTemplate(range.lowest_allowed ? "{1} 以上の数" : "{1} より大きい数", {lowest});
  if (!range.lowest)
    return FillTemplate(range.highest_allowed ? "{1} 以下の数" : "{1} 未満の数", {highest});
  // Both bounds are set by now. From 0, allowed, to 100, not allowed, reads 0 以上 100 未満の数.
  return FillTemplate(
      range.lowest_allowed
          ? (range.highest_allowed ? "{1} 以上 {2} 以下の数" : "{1} 以上 {2} 未満の数")
          : (range.highest_allowed ? "{1} より大きく {2} 以下の数" : "{1} より大きく {2} 未満の数"),
      {lowest, highest});
}

namespace {

// The text refused, quoted: 「入力：「120」」, or 「空欄です」.
std::string RefusedText(std::string_view typed) {
  return typed.empty() ? std::string("空欄です") : "入力：「" + QuoteForMessage(typed) + "」";
}

}  // namespace

std::string RefusedNumberMessage(std::string_view caption, const NumberRange& range,
                                 std::string_view typed) {
  const std::string shown = RefusedText(typed);
  // A phrase that starts with a half-width figure stands apart from 「には」
  // by a space, as figures do in every message; 「数」 alone follows at once.
  const std::string phrase = RangePhrase(range);
  // A digit or a minus sign is below 0x80, while 数 starts with the UTF-8 byte 0xE6. Without the
  // cast, that byte would be negative where char is signed and would pass for a figure.
  const bool starts_with_figure = !phrase.empty() && static_cast<unsigned char>(phrase[0]) < 0x80;
  return FillTemplate("「{1}」には{2}{3}を入力してください（{4}）。",
                      {caption, starts_with_figure ? " " : "", phrase, shown});
}

std::string RefusedChoiceMessage(std::string_view check_caption, std::string_view key,
                                 std::string_view written) {
  return FillTemplate(
      "「{1}」は、チェックを付けるか外して選んでください（{2} は 1 か 0 です。{3}）。",
      {check_caption, key, RefusedText(written)});
}

std::string RefusedWordChoiceMessage(std::string_view caption, std::string_view key,
                                     std::string_view choices, std::string_view written) {
  return FillTemplate("「{1}」は一覧から選んでください（{2} は {3}です。{4}）。",
                      {caption, key, choices, RefusedText(written)});
}

}  // namespace plan
