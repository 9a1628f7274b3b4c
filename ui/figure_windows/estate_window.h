#pragma once

#include <array>

#include "calc/inheritance_tax.h"
#include "calc/plan_projection.h"
#include "ui/charts/estate_chart.h"
#include "ui/figure_windows/plan_figure_window.h"

class QLabel;

namespace ui {

class FigureBox;

// The window 「相続税の試算」 beside the main window: what building does to
// the landowner's inheritance tax, at completion and as the years pass.
// At its top the inputs of the estimate as pink fields and check boxes; each
// keystroke in one estimates anew. Below them the values of the land and
// the building and the figures without building, the table of the years
// (the estate and its tax with the building beside the tax without, the
// differences of the total and of what the heirs pay, a negative one with
// the one sentence of why), a chart of the two taxes, and the sentence saying what
// the estimate leaves out. It rests on the plan's projection, drawn with
// the plan's assumptions; it follows the plan as its base says, and an
// input (or an assumption) that cannot be read stops the estimate alone.
class EstateWindow : public PlanFigureWindow {
  Q_OBJECT

 public:
  explicit EstateWindow(QWidget* main_window);

  // The inputs of the plan (a plan opened, a new one); shown in the fields
  // without InputsEdited.
  void SetInputs(const plan::EstateInputTexts& inputs);
  const plan::EstateInputTexts& Inputs() const { return inputs_; }
  // The assumptions of the projection the estimate rests on.
  void SetAssumptions(const plan::AssumptionTexts& assumptions);

 signals:
  // The user changed an input: all of them as they now stand.
  void InputsEdited(const plan::EstateInputTexts& inputs);

 private:
  void Recalculate() override;
  void ClearFigures() override;
  void SetColours() override;
  void Show(const plan::InheritanceEstimate& estimate);

  InputFieldsBox* fields_ = nullptr;
  std::array<FigureBox*, 5> values_{};
  QLabel* negative_note_ = nullptr;
  EstateChart* chart_ = nullptr;

  plan::EstateInputTexts inputs_ = plan::DefaultEstateInputTexts();
  plan::AssumptionTexts assumptions_ = plan::DefaultAssumptionTexts();
  EstateChartData chart_data_;
  QString chart_description_;
};

}  // namespace ui
