#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "ui/main_window/window_plan_sheet.h"

class QWidget;

namespace ui {

// The results without a mouse. They stay out of the Tab order, which is
// the order of typing; F6 (or Shift+F6) moves from the inputs or the button
// to the results and back. Among the results the arrow keys walk them:
// Left and Right in reading order, Up and Down to the nearest field above
// or below, Home and End to the first and the last. F6, Shift+F6, Esc and
// Tab go back to the control the caret came from.
class ResultNavigation : public QObject {
  Q_OBJECT

 public:
  // `typed` are the inputs and the button, from which F6 leads to the results.
  ResultNavigation(const WindowPlanSheet::Results& results, const std::vector<QWidget*>& typed,
                   QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The result a key leads to from `from`, or null where it leads nowhere.
  QWidget* Step(QWidget* from, int key) const;
  QWidget* Vertical(QWidget* from, bool down) const;

  // The results in reading order: top to bottom, left to right.
  std::vector<QWidget*> order_;
  std::vector<QWidget*> typed_;
  // Where F6 goes back to, and where it goes next time.
  QPointer<QWidget> left_;
  QPointer<QWidget> last_result_;
};

}  // namespace ui
