#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "calc/plan_figures.h"

class QLabel;
class QScrollArea;

namespace ui {

class FigureBox;
class FigureTable;

// The window 「投資指標」 beside the main window: the figures of the plan and
// its stress table. It follows the plan: it shows the figures of each
// completed calculation, and greys them when the plan is not current (its
// inputs changed since, or a later calculation failed), as the main window
// greys its results; before any completed calculation it says that there
// are none yet. A negative stress cell is red and keeps its
// minus sign, so the colour is never the only cue. Each figure explains
// itself in a tooltip; a screen reader reads it by its caption, the stress
// table as a table with its headers. The keyboard reaches every figure
// (Tab, and the arrow keys in the table); Esc or Ctrl+W puts the window
// away. It is never larger than the screen: what does not fit scrolls.
class IndicatorsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit IndicatorsWindow(QWidget* main_window);

  // The figures of the plan's last completed calculation, or none (the
  // ones shown stay); stale, greyed: the plan is not current.
  void Follow(const std::optional<plan::PlanFigures>& figures, bool stale);

  // Empties every figure, as a new plan has none yet.
  void Clear();

  bool Greyed() const { return greyed_; }

  // Shown beside the main window where the screen has room, else at the
  // screen's right edge; brought to the front.
  void OpenBeside(const QWidget& main_window);

 private:
  void SetColours();

  QWidget& main_window_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  std::array<FigureBox*, plan::kIndicators.size()> values_{};
  FigureTable* stress_ = nullptr;
  QLabel* note_ = nullptr;
  bool greyed_ = true;
  bool shown_ = false;  // figures shown since the start or Clear
  bool placed_ = false;
};

}  // namespace ui
