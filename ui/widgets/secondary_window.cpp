#include "ui/widgets/secondary_window.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>

namespace ui {
namespace {

// Gives the activation back to the plan window when the window it watches
// is hidden, however it was closed.
class ActivationReturn : public QObject {
 public:
  explicit ActivationReturn(QWidget& secondary) : QObject(&secondary), secondary_(secondary) {
    secondary.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && secondary_.parentWidget() != nullptr) {
      QWidget* plan_window = secondary_.parentWidget()->window();
      if (plan_window->isVisible()) plan_window->activateWindow();
    }
    return false;
  }

 private:
  QWidget& secondary_;
};

}  // namespace

void CloseByKeyboard(QWidget& secondary) {
  auto* close = new QAction(&secondary);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  close->setShortcutContext(Qt::WindowShortcut);
  secondary.addAction(close);
  QObject::connect(close, &QAction::triggered, &secondary, &QWidget::close);
  new ActivationReturn(secondary);
}

}  // namespace ui
