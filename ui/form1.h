#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calc/calculate_plan.h"
#include "window_plan_sheet.h"

class QMenu;
class QMessageBox;
class QScrollArea;

namespace ui {

class BoxLabel;
class CalculateButton;

// The one window of the program: the thirteen pink input fields, the 61
// result fields, their captions, the separator lines, the colour legend, the
// note on units and the Calculate button, at fixed places in a laid-out
// area that scrolls when the window is smaller than it. Every control has
// its reference as object name: "Text1(5)", "Lbl(26)", "Label1(28)",
// "Label2(3)", "Label3", "Line3", "Comd".
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  plan::PlanSheet& Sheet();

  // Whether the last 「計算」 wrote the whole plan; a plan never calculated
  // or stopped by a failure is not complete, and its print says so.
  bool PlanComplete() const { return plan_complete_; }

  // The context menu at a point of the screen: 「コピー」 over a result field,
  // and always 「計画表をコピー」, 「印刷…」 and 「PDFに保存…」.
  std::unique_ptr<QMenu> ContextMenuAt(const QPoint& global_position);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void FindCaptions();
  void SetTabOrder();
  void BringIntoView(QWidget* control);
  BoxLabel* ResultBox(int index) const;
  void Calculate();
  void ReportFailure(const plan::PlanFailure& failure);
  // A paste or keystroke into Text1(index) that would make it too long.
  void RefuseInput(int index, qsizetype length);
  void WidenToFit(QMessageBox& message) const;
  // A warning of the window's own; select_field selects the text of the
  // field that has the caret, the one the warning is about.
  void ShowOwnMessage(const QString& text, const QString& informative_text, bool select_field);
  void CopyPlan();
  void PrintWithPreview();
  void SavePdf();
  // Before a dialog of the window's own: the caret comes back where it is.
  void LendActivation();

  QScrollArea* scroll_ = nullptr;
  QWidget* layout_area_ = nullptr;
  // Each input field's caption label, brought into view with it.
  std::array<QWidget*, plan::kLastInputField + 1> captions_{};
  WindowPlanSheet::Inputs inputs_{};
  WindowPlanSheet::Results results_{};
  CalculateButton* comd_ = nullptr;
  WindowPlanSheet sheet_;
  // Where the caret goes when the window is activated after a message of
  // its own, instead of the first field: the field the message was about.
  // Cleared as soon as the user types or clicks in the window, so that no
  // order or timing of the window system's activation events matters.
  QPointer<QWidget> focus_after_own_message_;
  bool select_on_return_ = false;
  bool plan_complete_ = false;
  // Why the last calculation stopped; empty after a complete one. The
  // copied plan starts with it.
  std::string failure_reason_;
};

}  // namespace ui
