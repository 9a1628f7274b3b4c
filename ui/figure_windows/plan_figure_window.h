#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "calc/memory_plan_sheet.h"
#include "ui/figure_windows/input_fields_box.h"
#include "ui/widgets/form_layout.h"

class QLabel;
class QScrollArea;
class QTableView;
class QVBoxLayout;

namespace ui {

class FigureBox;
class FigureTableModel;
class StatusAnnouncement;

// How the plan's results stand against its inputs, as a window beside it
// is told: what it shows, or why it greys.
enum class PlanResults {
  kNone,               // never calculated, or a new plan
  kCurrent,            // the last calculation completed, no input changed since
  kInputsChanged,      // an input changed after the last completed calculation
  kCalculationFailed,  // the last calculation did not complete
};

// What the windows beside the plan that calculate from it share (「長期収支」,
// 「相続税の試算」): pink fields at the top whose every keystroke
// recalculates, a status line, figure boxes, a table of figures and a note
// saying why they are grey.
//
// Such a window follows the plan: it keeps its own copy of the last
// completed sheet and shows what it comes to; when the plan has none (its
// calculation failed, or its inputs changed since) the figures shown stay,
// greyed, with the note saying why, as the main window greys its results.
// An input of the window that cannot be read or is out of range stops its
// calculation alone: the message is in the status line (a notification
// readers announce), the field is marked, the figures grey (with none yet,
// the message is all the window says); the sheet is not concerned. Esc or
// Ctrl+W puts the window away. It is never larger than the screen: what
// does not fit scrolls.
class PlanFigureWindow : public QWidget {
  Q_OBJECT

 public:
  // The plan as it stands: the sheet of a completed calculation, copied
  // while the results are current; any other state greys the figures
  // shown, and the window says which it is.
  void Follow(const plan::PlanSheet* completed, PlanResults results);

  // Empties the window, as a new plan has nothing to show yet.
  void Clear();

  // Whether 「見やすい配色」 is chosen; a high-contrast desktop is followed
  // whatever the choice, as the sheet follows it.
  void SetReadableColours(bool readable);

  bool Greyed() const { return greyed_; }

  // Shown beside the main window where the screen has room, else at the
  // screen's right edge; brought to the front.
  void OpenBeside(const QWidget& main_window);

  // 「前提を読み込む…」 under the inputs, after them in the order Tab walks,
  // which asks for TakeInputsAsked; beside it the line TellInputsTaken
  // fills.
  void OfferTakingInputs();
  // What the plan last took from where, spoken when announce (the window
  // it was asked in); empty when that no longer stands.
  void TellInputsTaken(const QString& text, bool announce);

 signals:
  void TakeInputsAsked();

 protected:
  // The words of the window: why nothing is shown yet (never calculated,
  // an input changed, the calculation failed), why a refusal greys the
  // figures, what the table is.
  struct Words {
    std::string_view no_plan_note;
    std::string_view inputs_changed_note;
    std::string_view failed_note;
    std::string_view refused_note;
    std::string_view table_name;
    std::string_view table_description;
  };
  PlanFigureWindow(QWidget* main_window, const char* name, std::string_view title,
                   const Words& words);

  // The parts, in the order they stand from the top.
  QWidget* Contents() const { return content_; }
  QVBoxLayout* Column() const { return column_; }
  // The fields, per_row of them in a row.
  InputFieldsBox* AddInputs(std::string_view heading, std::span<const DescribedField> described,
                            int per_row);
  // The status line and under it the note of why the figures are grey or
  // absent, both near the top, in view when the window opens.
  void AddStatus();
  // A figure under its caption, read by it, in parent; the caption is its
  // buddy, to lay out beside it.
  FigureBox* AddFigure(std::string_view caption, std::string_view name, QWidget* parent,
                       QLabel*& caption_label);
  // The chart made by the chart module, named for screen readers, or a
  // line saying that it could not be loaded (then null).
  template <typename Chart>
  Chart* AddChart(Chart* made, std::string_view name) {
    PlaceChart(made != nullptr ? made->Widget() : nullptr, name);
    return made;
  }
  // The table, rows visible_rows high before it scrolls.
  QTableView* AddTable(const QStringList& column_captions, int visible_rows);
  // After the parts: the keys, the colours, the first field's caret.
  void Finish();

  // The last completed sheet, copied; none before the first.
  const plan::MemoryPlanSheet* Sheet() const { return sheet_.get(); }
  FigureTableModel& Model() const { return *model_; }
  // Why the figures are grey with a line break after it, or nothing (none
  // are, or there are none and the status line says why).
  QString WhyGreyed() const;

  // Calculates anew from the sheet and the inputs; ends with Showing.
  virtual void Recalculate() = 0;
  // Forgets the figures shown, as of a new plan.
  virtual void ClearFigures() = 0;
  // Colours what is the window's own (its chart) after PaintFigures.
  virtual void SetColours() = 0;

  // What the last calculation came to: shown, whether there are figures to
  // show; failure, why it stopped (empty when it did not); refused, the
  // field at fault.
  void Showing(bool shown, const QString& failure, std::optional<std::size_t> refused);

  // Colours the fields, the status line, the boxes and the table as the
  // figures stand; gives the colours of a figure and of a negative one.
  struct Colours {
    DrawnColours figure;
    DrawnColours negative;
  };
  Colours PaintFigures(std::span<FigureBox* const> boxes);
  // The look the window is drawn in now.
  SheetLook Look() const { return look_; }

  void changeEvent(QEvent* event) override;

 private:
  void PlaceChart(QWidget* chart, std::string_view name);
  // The note of why the figures are grey or absent; empty when they are
  // neither, or when the status line says all.
  std::string_view Note(bool refused) const;
  void FitTable();
  void FitToScreen();

  QWidget& main_window_;
  Words words_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  InputFieldsBox* inputs_ = nullptr;
  StatusAnnouncement* status_ = nullptr;
  FigureTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  int visible_rows_ = 0;
  QLabel* note_ = nullptr;
  StatusAnnouncement* taken_ = nullptr;

  std::unique_ptr<plan::MemoryPlanSheet> sheet_;
  bool stale_ = true;
  PlanResults results_ = PlanResults::kNone;
  bool shown_ = false;
  bool greyed_ = true;
  std::optional<std::size_t> refused_;
  bool readable_ = false;
  SheetLook look_ = SheetLook::Default;
  bool placed_ = false;
  bool finished_ = false;  // all parts made
};

}  // namespace ui
