/*
 * Words the comparison's cells, notes and messages by filling numbered templates, where {1} stands
 * for the first argument in the list and {2} for the second. Paths go through FileSourceName
 * before they are put into a sentence.
 */
#include "comparison_window_text.h"

#include "message_quote.h"
#include "read_failure.h"
#include "text_template.h"

namespace plan {
namespace {

// A plan's title in a message: long enough to tell plans apart.
constexpr std::size_t kMostQuotedTitleCharacters = 40;

}  // namespace

std::string CellWithDifference(std::string_view text, std::string_view difference) {
  return FillTemplate("{1}（{2}）", {text, difference});
}

std::string ShownComparisonCell(const ComparisonCell& cell) {
  // A cell can differ without an amount, as a switch or a dash does; it then shows its text alone
  // rather than with empty brackets. With the amount 「+2」, a cell 「12」 reads 「12（+2）」.
  if (cell.differs && !cell.difference.empty())
    return CellWithDifference(cell.text, cell.difference);
  return cell.text;
}

std::string DiffersFromFirstBy(std::string_view difference) {
  return FillTemplate("{1}（差 {2}）", {kDiffersFromFirstNote, difference});
}

std::string ComparisonRowHeader(std::string_view block, std::string_view caption) {
  return FillTemplate("{1}：{2}", {block, caption});
}

std::string FileAlreadyComparedMessage(std::string_view path) {
  return FillTemplate("{1}はすでに比較に入っているため、もう一度は追加しませんでした。",
                      {FileSourceName(path)});
}

std::string ComparisonFullMessage(std::size_t most) {
  const std::string count = std::to_string(most);
  return FillTemplate(
      "比較できる計画は{1}件までです。ほかの計画を加えるには、先に列を削除してください。", {count});
}

std::string WindowPlansNotShownMessage(std::span<const std::string> titles, std::size_t most) {
  std::string list;
  // Joins the titles as 「A」、「B」, with the separator before every title but the first. The length
  // limit applies to each title, not to the list, so the message grows with the number of plans.
  for (const std::string& title : titles) {
    if (!list.empty()) list += "、";
    list += "「" + QuoteForMessage(title, kMostQuotedTitleCharacters) + "」";
  }
  return FillTemplate(
      "比較できる計画は{1}件までのため、次の計画は表示していません：{2}。列を削除するか、"
      "計画のウィンドウを閉じると、開いた順に表示します。",
      {std::to_string(most), list});
}

std::string FileColumnNote(std::string_view path) {
  return FillTemplate("{1}の計画です。", {FileSourceName(path)});
}

std::string FileColumnReadAgainNote(std::string_view path, std::string_view time) {
  return FillTemplate("{1}の計画です。ファイルが変更されたため、{2}に読み直しました。",
                      {FileSourceName(path), time});
}

}  // namespace plan
