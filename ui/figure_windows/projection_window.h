#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "calc/memory_plan_sheet.h"
#include "calc/plan_projection.h"
#include "ui/form_layout.h"
#include "ui/projection_chart.h"

class QLabel;
class QScrollArea;
class QTableView;

namespace ui {

class FigureBox;
class InputField;
class ProjectionTableModel;
class StatusAnnouncement;

// The window 「長期収支」 beside the main window: the plan over the years.
// At its top the seven assumptions as pink fields; each keystroke in one
// draws the projection anew. Below them the summary (the loan's last year,
// the dead cross, the year the cumulative turns negative), the table of
// the years and the chart.
//
// It follows the plan: it keeps its own copy of the last completed sheet
// and shows its projection; when the plan has none (its calculation failed,
// or its inputs changed since) the figures shown stay, greyed, with a note
// saying why, as the main window greys its results. An assumption that
// cannot be read or is out of range stops the projection alone: the
// message is in the window's status line (a notification readers
// announce), the field is marked, the figures grey; the sheet is not
// concerned. Every figure is read by its caption, the table as a table
// with its headers; Esc or Ctrl+W puts the window away. It is never larger
// than the screen: what does not fit scrolls.
class ProjectionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProjectionWindow(QWidget* main_window);

  // The plan as it stands: the sheet of a completed calculation, copied,
  // or none (or a stale one), which greys the figures shown.
  void Follow(const plan::PlanSheet* completed, bool stale);

  // Empties the window, as a new plan has no projection yet.
  void Clear();

  // The assumptions of the plan (a plan opened, a new one); shown in the
  // fields without AssumptionsEdited.
  void SetAssumptions(const plan::AssumptionTexts& assumptions);
  const plan::AssumptionTexts& Assumptions() const { return assumptions_; }

  // Whether 「見やすい配色」 is chosen; a high-contrast desktop is followed
  // whatever the choice, as the sheet follows it.
  void SetReadableColours(bool readable);

  bool Greyed() const { return greyed_; }

  // Shown beside the main window where the screen has room, else at the
  // screen's right edge; brought to the front.
  void OpenBeside(const QWidget& main_window);

 signals:
  // The user changed an assumption: all seven as they now stand.
  void AssumptionsEdited(const plan::AssumptionTexts& assumptions);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Recalculate();
  void Show(const plan::Projection& projection);
  void SetColours();
  void FitTable();
  void FitToScreen();

  QWidget& main_window_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  std::array<InputField*, plan::kAssumptions.size()> fields_{};
  StatusAnnouncement* status_ = nullptr;
  std::array<FigureBox*, 3> summary_{};
  ProjectionTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  ProjectionChart* chart_ = nullptr;
  QLabel* note_ = nullptr;

  plan::AssumptionTexts assumptions_ = plan::DefaultAssumptionTexts();
  // The last completed sheet, copied; none before the first.
  std::unique_ptr<plan::MemoryPlanSheet> sheet_;
  bool stale_ = true;
  std::optional<plan::ProjectionFailure> failure_;
  bool shown_ = false;  // whether a projection has been shown
  bool greyed_ = true;
  ProjectionChartData chart_data_;
  QString chart_description_;
  bool readable_ = false;
  SheetLook look_ = SheetLook::Default;
  bool placed_ = false;
};

}  // namespace ui
