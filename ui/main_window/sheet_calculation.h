#pragma once

#include <QObject>
#include <string_view>

#include "calc/calculate_plan.h"
#include "ui/main_window/calculation_outcome.h"
#include "ui/main_window/window_plan_sheet.h"

class QLabel;
class QStatusBar;

namespace ui {

class OwnMessages;
class StatusAnnouncement;

// 「計算」 on the window's sheet, and the outcome it keeps: whether the plan
// is complete and current, the results an earlier run left (greyed, and
// why in what a screen reader hears of them), and the status bar's line
// below the sheet: what the run came to, why it stopped (a message says so
// too, and the caret goes to the input at fault), or that the inputs
// changed since.
class SheetCalculation : public QObject {
  Q_OBJECT

 public:
  SheetCalculation(plan::PlanSheet& sheet, const WindowPlanSheet::Inputs& inputs,
                   const WindowPlanSheet::Results& results, OwnMessages& messages, QObject* parent);

  // Puts its lines in the window's status bar, before the first calculation.
  void ShowStatusIn(QStatusBar& status_bar);

  const CalculationOutcome& Outcome() const { return outcome_; }

  void Calculate();
  // The window as at the start: every result empty, nothing calculated.
  void Clear();
  // An input changed: the results no longer show the plan of the inputs.
  void InputChanged();
  // Before a plan that is not current is handed over: asks whether to
  // calculate first, hand it over as it is, or not at all. Whether to go on.
  bool ReadyForOutput();

 signals:
  // After a calculation, a change of the inputs that made the plan stale,
  // and Clear: what shows the plan follows it.
  void OutcomeChanged();

 private:
  // Greys the results (or one) left from an earlier calculation, saying why;
  // an empty reason makes them current.
  void SetResultsStale(std::string_view why);
  void SetResultStale(int index, std::string_view why);
  void ReportFailure(const plan::PlanFailure& failure);

  plan::PlanSheet& sheet_;
  const WindowPlanSheet::Inputs& inputs_;
  const WindowPlanSheet::Results& results_;
  OwnMessages& messages_;
  CalculationOutcome outcome_;
  QLabel* stale_notice_ = nullptr;
  StatusAnnouncement* announcement_ = nullptr;
};

}  // namespace ui
