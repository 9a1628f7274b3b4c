#include "ui/main_window/window_commands.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/main_window/form1.h"
#include "ui/main_window/plan_windows.h"

namespace ui {
namespace {

// The plan window a window belongs to: itself, or the plan window of the
// window it stands beside; null for a window of the program's own.
Form1* PlanWindowOf(QWidget* window) {
  for (; window != nullptr; window = window->window()->parentWidget()) {
    if (auto* plan = qobject_cast<Form1*>(window->window())) return plan;
  }
  return nullptr;
}

// The plan window last active, a window beside it counting as it.
class LastActivePlanWindow : public QObject {
 public:
  LastActivePlanWindow(QWidget& program_window, Form1& first)
      : QObject(&program_window), last_(&first) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
      if (Form1* plan = PlanWindowOf(QApplication::activeWindow())) last_ = plan;
    });
  }

  // The last active one while it is open, else the last opened that is.
  Form1* Window() const {
    if (last_ != nullptr && last_->isVisible()) return last_;
    const std::vector<Form1*> open = PlanWindowsInOrder();
    for (auto window = open.rbegin(); window != open.rend(); ++window)
      if ((*window)->isVisible()) return *window;
    return nullptr;
  }

 private:
  QPointer<Form1> last_;
};

}  // namespace

void OfferWindowCommands(QWidget& beside, const QList<QAction*>& commands) {
  // Added again, an action stays once.
  beside.addActions(commands);
}

void PassWindowCommandsOn(QWidget& program_window, Form1& opened_from) {
  auto* plan_window = new LastActivePlanWindow(program_window, opened_from);
  const QList<QAction*> model = opened_from.WindowCommands();
  for (qsizetype i = 0; i < model.size(); ++i) {
    auto* passed = new QAction(model[i]->text(), &program_window);
    passed->setShortcuts(model[i]->shortcuts());
    program_window.addAction(passed);
    QObject::connect(passed, &QAction::triggered, plan_window, [plan_window, i] {
      Form1* plan = plan_window->Window();
      if (plan != nullptr && i < plan->WindowCommands().size())
        plan->WindowCommands()[i]->trigger();
    });
  }
}

}  // namespace ui
