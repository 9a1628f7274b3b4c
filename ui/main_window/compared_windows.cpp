/*
 * Keeps the one comparison window supplied with a column for each plan window that joins it.
 * ComparedPlanOf builds a column from a plan window's state, and PutPlanOf hands over a freshly
 * read one on joining and again whenever PlanOutput::PlanChanged fires. Joining and leaving do
 * nothing until ShowPlanComparison has made the window, which then brings in the plan windows
 * already open.
 */
#include "ui/main_window/compared_windows.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/comparison_output.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_windows.h"
#include "ui/main_window/window_commands.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_window_text.h"
#include "wording/document_text.h"

namespace ui {
namespace {

// The QPointer turns null by itself when the window is destroyed, so callers must test it each
// time.
QPointer<ComparisonWindow>& TheComparison() {
  static QPointer<ComparisonWindow> window;
  return window;
}

void PutPlanOf(ComparisonWindow& comparison, Form1& window) {
  comparison.PutWindowPlan(&window, window.Document().FilePath(), window.Output().Compared());
}

}  // namespace

plan::ComparedPlan ComparedPlanOf(const QString& plan_name, const QString& file_path,
                                  const plan::FurtherInputs& further, const plan::PlanSheet& sheet,
                                  const CalculationOutcome& outcome) {
  plan::ComparedPlan compared;
  if (!file_path.isEmpty()) compared.file_name = ToUtf8(QFileInfo(file_path).fileName());
  if (!plan_name.isEmpty())
    compared.title = ToUtf8(plan_name);
  else if (!file_path.isEmpty())
    compared.title = compared.file_name;
  else
    compared.title = plan::kUntitledPlan;
  // Slot i holds the i-th entry of kInputFields, not the field whose index is i.
  for (std::size_t i = 0; i < plan::kInputFields.size(); ++i)
    compared.inputs[i] = sheet.InputText(plan::kInputFields[i]);
  compared.further = further;
  // The order decides which reason wins: after a failed run, complete is false, so its failure
  // reason stays even if an input changes later. The last branch is reached only by a completed
  // run with changed inputs.
  if (outcome.Current()) {
    compared.completed = outcome.completed_sheet;
    compared.figures = outcome.figures;
  } else if (!outcome.calculated) {
    compared.why_no_figures = plan::kPlanNotCalculatedReason;
  } else if (!outcome.complete) {
    compared.why_no_figures = outcome.failure_reason;
  } else {
    compared.why_no_figures = plan::kInputsChangedNotice;
  }
  return compared;
}

void JoinPlanComparison(Form1& window) {
  ComparisonWindow* comparison = TheComparison();
  if (comparison == nullptr) return;
  PutPlanOf(*comparison, window);
  // With the comparison as context object, Qt drops the connection when it is destroyed, so the
  // lambda never uses a dead pointer. Join a window only once, since a second call would add a
  // second connection.
  QObject::connect(&window.Output(), &PlanOutput::PlanChanged, comparison,
                   [comparison, &window] { PutPlanOf(*comparison, window); });
  // Its chart takes 「見やすい配色」 as switched in any plan window.
  if (auto* readable = window.findChild<QAction*>("ReadableColours")) {
    QObject::connect(readable, &QAction::toggled, comparison,
                     &ComparisonWindow::SetReadableColours);
  }
}

void LeavePlanComparison(Form1& window) {
  if (ComparisonWindow* comparison = TheComparison()) comparison->RemoveWindowPlan(&window);
}

void ShowPlanComparison(QWidget& from) {
  if (TheComparison() == nullptr) {
    // The program's own window, not any plan window's: it stays while plan
    // windows come and go, and does not keep the program running once the
    // last plan window has closed.
    auto* comparison = new ComparisonWindow();
    new ComparisonOutput(*comparison);
    comparison->setAttribute(Qt::WA_QuitOnClose, false);
    // It has no parent to delete it, so the end of the program does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, comparison, &QObject::deleteLater);
    // Must be set before the loop below, because JoinPlanComparison returns at once while
    // TheComparison() is null.
    TheComparison() = comparison;
    if (auto* window = qobject_cast<Form1*>(from.window()))
      PassWindowCommandsOn(*comparison, *window);
    for (Form1* window : PlanWindowsInOrder()) JoinPlanComparison(*window);
  }
  ComparisonWindow& comparison = *TheComparison();
  if (auto* window = qobject_cast<Form1*>(from.window())) {
    comparison.IncludeAgain(window);
    PutPlanOf(comparison, *window);
  }
  comparison.OpenBeside(from);
}

ComparisonWindow* PlanComparison() { return TheComparison(); }

}  // namespace ui
