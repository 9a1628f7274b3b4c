#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>

class QWidget;

namespace ui {

// Where 「前提を読み込む…」 takes a plan's further inputs from: one of the
// other plan windows, by its place in the list offered, or (none) a plan
// file still to be chosen.
struct PlanSource {
  std::optional<std::size_t> window;
};

// Asks, over the window the command was given in, which plan to take them
// from: the other plan windows by their labels, the first chosen, with
// 「読み込む」 for the window chosen (Enter, or a double click), 「ファイルから…」
// for a file, and 「キャンセル」 (Esc). None when cancelled.
std::optional<PlanSource> AskPlanSource(QWidget& over, const QStringList& window_labels);

}  // namespace ui
