#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "wording/plan_figures.h"

class QLabel;

namespace ui {

// The window 「投資指標」 beside the main window: the figures of the plan and
// its stress table. It follows the plan: it shows the figures of each
// completed calculation, and greys the ones it shows when the plan has
// none (its calculation failed, or its inputs changed since), as the main
// window greys its results. A negative stress cell is red and keeps its
// minus sign, so the colour is never the only cue. Each figure explains
// itself in a tooltip, and carries its caption as its name for screen
// readers.
class IndicatorsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit IndicatorsWindow(QWidget* main_window);

  // The figures of the plan as it stands: those of a completed calculation,
  // or none, which greys the ones shown.
  void Follow(const std::optional<plan::PlanFigures>& figures);

  // Empties every figure, as a new plan has none yet.
  void Clear();

  bool Greyed() const { return greyed_; }

  // Shown beside the main window where the screen has room, else at the
  // screen's right edge; brought to the front.
  void OpenBeside(const QWidget& main_window);

 private:
  void SetColours();

  std::array<QLabel*, plan::kIndicators.size()> values_{};
  std::vector<QLabel*> stress_cells_;
  QLabel* note_ = nullptr;
  bool greyed_ = true;
  bool placed_ = false;
};

}  // namespace ui
