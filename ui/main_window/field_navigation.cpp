#include "ui/main_window/field_navigation.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <array>

#include "calc/plan_fields.h"
#include "ui/widgets/input_field.h"

namespace ui {
namespace {

// Tab in these fields jumps to the first field of the next block. Tab in
// the last field follows the tab order on to the button instead of jumping
// back to the first.
constexpr std::array<std::pair<int, int>, 4> kTabJumps = {
    {{plan::kOtherExpenses, plan::kRentPerUnit},
     {plan::kUnits, plan::kLandArea},
     {plan::kLandPricePerTsubo, plan::kManagementFeeRate},
     {plan::kManagementFeeRate, plan::kLoanAmount}}};

}  // namespace

FieldNavigation::FieldNavigation(const WindowPlanSheet::Inputs& inputs, QWidget& button,
                                 QObject* parent)
    : QObject(parent) {
  for (const int index : plan::kInputFields) order_.push_back(inputs[index]);
  order_.push_back(&button);
  for (const auto& [from, to] : kTabJumps) jumps_.emplace_back(inputs[from], inputs[to]);
  for (std::size_t i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
  for (QWidget* control : order_) control->installEventFilter(this);
}

bool FieldNavigation::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    emit PlanMenuAsked(static_cast<QWidget*>(watched));
    return true;
  }
  if (type != QEvent::KeyPress) return false;
  const auto* key_event = static_cast<QKeyEvent*>(event);
  const int key = key_event->key();
  if (key == Qt::Key_F10 && key_event->modifiers() == Qt::ShiftModifier) {
    emit PlanMenuAsked(static_cast<QWidget*>(watched));
    return true;
  }
  const bool forward = key == Qt::Key_Tab && !key_event->modifiers().testFlag(Qt::ShiftModifier);
  if (forward) {
    if (QWidget* to = JumpFrom(watched); to != nullptr) {
      to->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  // A held Return moves once, so that its repeats do not run through the
  // fields or reach the button.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (QWidget* next = FieldAfter(watched); next != nullptr) {
      if (!key_event->isAutoRepeat()) next->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return false;
}

// The field a Tab jump leads to from this one, or null.
QWidget* FieldNavigation::JumpFrom(const QObject* field) const {
  const auto jump = std::find_if(jumps_.begin(), jumps_.end(),
                                 [field](const auto& from_to) { return from_to.first == field; });
  return jump != jumps_.end() ? jump->second : nullptr;
}

// Where Tab goes from an input field: the first field of the next block
// after a jump, the next field in the tab order, or the button after the
// last field. Null for anything but an input field.
QWidget* FieldNavigation::FieldAfter(const QObject* field) const {
  if (QWidget* jump = JumpFrom(field); jump != nullptr) return jump;
  const auto fields_end = std::prev(order_.end());  // the button is no field
  const auto at = std::find(order_.begin(), fields_end, field);
  return at != fields_end ? *std::next(at) : nullptr;
}

}  // namespace ui
