#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "calc/calculate_plan.h"
#include "window_plan_sheet.h"

class QMenu;

namespace ui {

class BoxLabel;
class CalculateButton;

// The one window of the program: the thirteen pink input fields, the 61
// result fields, their captions, the separator lines, the colour legend, the
// note on units and the Calculate button, at fixed places in a laid-out
// area that scrolls when the window is smaller than it.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // The controls, by array name and index as the plan sheet names them.
  QLineEdit* Text1(int index) const;
  QLabel* Lbl(int index) const;
  QLabel* Label1(int index) const;
  QLabel* Label2(int index) const;
  QFrame* Line(int number) const;  // Line1 to Line6
  QLabel* Label3() const;
  QLabel* Label4() const;
  QLabel* Label5() const;
  CalculateButton* Comd() const;

  // The area the controls are laid out in, 15240 × 11010 twips.
  QWidget* layoutArea() const;

  plan::PlanSheet& sheet();

  // The context menu at a point of the screen: 「コピー」 over a result field,
  // and always 「計画表をコピー」.
  std::unique_ptr<QMenu> contextMenuAt(const QPoint& global_position);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void Calculate();
  void ReportFailure(const plan::PlanFailure& failure);
  void CopyPlan();

  QWidget* layout_area_ = nullptr;
  WindowPlanSheet::Inputs inputs_{};
  WindowPlanSheet::Results results_{};
  std::map<int, BoxLabel*> captions_;
  std::map<int, BoxLabel*> unit_captions_;
  std::array<QFrame*, 6> lines_{};
  BoxLabel* legend_note_ = nullptr;
  BoxLabel* halving_note_ = nullptr;
  BoxLabel* legend_swatch_ = nullptr;
  CalculateButton* comd_ = nullptr;
  WindowPlanSheet sheet_;
  // Set while the window has lent the activation to a dialog of its own.
  bool lent_to_own_dialog_ = false;
};

}  // namespace ui
