#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "ui/main_window/window_plan_sheet.h"

class QWidget;

namespace ui {

// The keyboard in the order of typing: the input fields block by block, in
// their index order, then the button. Tab jumps from the last field of a
// block to the first of the next, past the captions and results between;
// Shift+Tab goes back one field at a time, so that a keyboard user can
// always go back past a jump; Return or Enter in a field moves on as Tab
// does, as in many business programs. (Alt with a letter is a menu's
// access key or nothing, as in every field: KeepCommandKeysFromTyping.)
// The Menu key and Shift+F10 ask for the plan's menu at the control with
// the caret.
class FieldNavigation : public QObject {
  Q_OBJECT

 public:
  // Sets the tab order and watches the keys in the fields and on the button.
  FieldNavigation(const WindowPlanSheet::Inputs& inputs, QWidget& button, QObject* parent);

  // The input fields in the order of typing, then the button.
  const std::vector<QWidget*>& TypingOrder() const { return order_; }

 signals:
  // The Menu key or Shift+F10 in a field or on the button; the pointer's
  // right button keeps a field's own menu of editing commands.
  void PlanMenuAsked(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* JumpFrom(const QObject* field) const;
  QWidget* FieldAfter(const QObject* field) const;

  std::vector<QWidget*> order_;
  // From the last field of a block to the first field of the next.
  std::vector<std::pair<QWidget*, QWidget*>> jumps_;
};

}  // namespace ui
