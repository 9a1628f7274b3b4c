/*
 * Builds the comparison window's sentences from templates, each argument filling the placeholder
 * of its number. ShownComparisonCell decides whether a difference is shown and leaves its brackets
 * to CellWithDifference.
 */
#include "comparison_window_text.h"

#include "read_failure.h"
#include "text_template.h"

namespace plan {

std::string CellWithDifference(std::string_view text, std::string_view difference) {
  return FillTemplate("{1}（{2}）", {text, difference});
}

std::string ShownComparisonCell(const ComparisonCell& cell) {
  // A cell can differ and still have no difference to show; it then appears as its text alone,
  // without empty brackets.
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

}  // namespace plan
