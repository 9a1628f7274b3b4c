#pragma once

#include <array>

#include "calc/plan_projection.h"
#include "ui/charts/projection_chart.h"
#include "ui/figure_windows/plan_figure_window.h"
#include "wording/projection_text.h"

namespace ui {

class FigureBox;

// The window 「長期収支」 beside the main window: the plan over the years.
// At its top the assumptions as pink fields and a list (the tax's method);
// each keystroke or choice draws the projection anew. Below them the
// summary (the loan's last year, the dead cross, the years the cumulative
// and the after-tax cash flow turn negative), a line when the figures leave
// out repairs or the tax, the table of the years and the chart. It follows
// the plan as its base says; an assumption that cannot be read or is out of
// range stops the projection alone. Every figure is read by its caption,
// the table as a table with its headers.
class ProjectionWindow : public PlanFigureWindow {
  Q_OBJECT

 public:
  explicit ProjectionWindow(QWidget* main_window);

  // The assumptions of the plan (a plan opened, a new one); shown in the
  // fields without AssumptionsEdited.
  void SetAssumptions(const plan::AssumptionTexts& assumptions);
  const plan::AssumptionTexts& Assumptions() const { return assumptions_; }

 signals:
  // The user changed an assumption: all of them as they now stand.
  void AssumptionsEdited(const plan::AssumptionTexts& assumptions);

 private:
  void Recalculate() override;
  void ClearFigures() override;
  void SetColours() override;
  void Show(const plan::Projection& projection);

  InputFieldsBox* fields_ = nullptr;
  std::array<FigureBox*, plan::kProjectionSummaryCount> summary_{};
  QLabel* leaves_out_ = nullptr;
  ProjectionChart* chart_ = nullptr;

  plan::AssumptionTexts assumptions_ = plan::DefaultAssumptionTexts();
  ProjectionChartData chart_data_;
  QString chart_description_;
};

}  // namespace ui
