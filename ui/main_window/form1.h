#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <memory>

#include "ui/main_window/plan_document.h"
#include "ui/main_window/plan_output.h"
#include "ui/main_window/sheet_calculation.h"
#include "ui/main_window/window_plan_sheet.h"
#include "ui/widgets/own_message.h"

class QMenu;
class QScrollArea;

namespace ui {

class CalculateButton;
class FurtherInputsImport;

// The plan's window: the pink input fields, the result fields, their
// captions, the separator lines, the colour legend, the note on units and
// the Calculate button, at fixed places in a laid-out area that scrolls
// when the window is smaller than it, with the menu bar above and the
// status bar below. Every control has its reference as object name:
// "Text1(5)", "Lbl(26)", "Label1(28)", "Label2(3)", "Label3", "Line3",
// "Comd". The window builds the sheet and wires its parts: the moves among
// the fields (FieldNavigation) and through the results (ResultNavigation),
// 「計算」 and what it left (SheetCalculation), the plan as a document
// (PlanDocument) and the plan taken out of the window (PlanOutput). Of its
// own it keeps the caret (where an activation puts it, its field in view),
// opens a plan file dropped on it and offers the plan's menu.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // Whether the last 「計算」 wrote the whole plan; a plan never calculated
  // or stopped by a failure is not complete, and its print says so.
  bool PlanComplete() const { return calculation_->Outcome().complete; }

  // Whether the results are the plan of the inputs as they are: the last
  // calculation completed and no input changed since.
  bool PlanCurrent() const { return calculation_->Outcome().Current(); }

  // The plan's commands (copy, print, save as PDF or as a workbook, the
  // window 「投資指標」), for the window's menus.
  PlanOutput& Output() { return *output_; }

  // The plan as a document: its file, its name, open and save.
  PlanDocument& Document() { return *document_; }

  // 「前提を読み込む…」: the plan's further inputs taken from another plan.
  FurtherInputsImport& InputsImport() { return *inputs_import_; }

  // The commands that open the program's windows for this plan, from this
  // window and from every window beside it: 「使い方」, 「投資指標」,
  // 「長期収支」, 「相続税の試算」, 「計画の比較」.
  const QList<QAction*>& WindowCommands() const { return window_commands_; }

  // The context menu at a point of the screen: 「コピー」 over a result field,
  // and always the plan's commands: copy, print, PDF, workbook, 「投資指標」.
  std::unique_ptr<QMenu> ContextMenuAt(const QPoint& global_position);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void FindCaptions();
  void BringIntoView(QWidget* control);
  void CreateMenuBar();
  void AfterFirstFrame();
  // The colours of the sheet, and 「見やすい配色」 that chooses them.
  QAction* FollowColourScheme();
  void OpenPlanMenuAt(QWidget* control);
  // A paste or keystroke into Text1(index) that would make it too long.
  void RefuseInput(int index, qsizetype length);

  QScrollArea* scroll_ = nullptr;
  QWidget* layout_area_ = nullptr;
  // Each input field's caption label, brought into view with it.
  std::array<QWidget*, plan::kLastInputField + 1> captions_{};
  WindowPlanSheet::Inputs inputs_{};
  WindowPlanSheet::Results results_{};
  CalculateButton* comd_ = nullptr;
  WindowPlanSheet sheet_;
  OwnMessages messages_;
  SheetCalculation* calculation_ = nullptr;
  PlanOutput* output_ = nullptr;
  // Whether the window was active before: its first activation puts the
  // caret in the first field.
  bool activated_before_ = false;
  bool painted_ = false;
  PlanDocument* document_ = nullptr;
  FurtherInputsImport* inputs_import_ = nullptr;
  QList<QAction*> window_commands_;
};

}  // namespace ui
