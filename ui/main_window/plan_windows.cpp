#include "ui/main_window/plan_windows.h"

#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "plan_io/file_identity.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/cascaded_place.h"
#include "ui/widgets/text_conversion.h"
#include "wording/comparison_text.h"

namespace ui {
namespace {

// In the order they were opened.
std::vector<QPointer<Form1>>& Windows() {
  static std::vector<QPointer<Form1>> windows;
  return windows;
}

}  // namespace

void RegisterPlanWindow(Form1& window) {
  Windows().emplace_back(&window);
  JoinPlanComparison(window);
  RetitlePlanWindows();
}

void UnregisterPlanWindow(Form1& window) {
  LeavePlanComparison(window);
  const auto before = Windows().size();
  std::erase_if(Windows(), [&](const QPointer<Form1>& w) { return w == nullptr || w == &window; });
  if (Windows().size() != before) RetitlePlanWindows();
}

QString DistinctPlanLabel(const PlanDocument& document) {
  // Each plan by its label, a plan without one as 「名称未設定」; this one
  // last while it is not among the windows yet (its window being made).
  std::vector<std::string> labels;
  std::size_t own = 0;
  bool listed = false;
  const auto add = [&labels](const PlanDocument& plan) {
    const std::string label = ToUtf8(plan.TitleLabel());
    labels.push_back(label.empty() ? std::string(plan::kUntitledPlan) : label);
  };
  for (Form1* window : PlanWindowsInOrder()) {
    if (&window->Document() == &document) {
      own = labels.size();
      listed = true;
    }
    add(window->Document());
  }
  if (!listed) {
    own = labels.size();
    add(document);
  }
  const std::string shown = plan::NumberedWhereShared(std::move(labels))[own];
  if (document.TitleLabel().isEmpty() && shown == plan::kUntitledPlan) return {};
  return ToQString(shown);
}

void RetitlePlanWindows() {
  for (Form1* window : PlanWindowsInOrder()) window->Document().ApplyTitle();
}

Form1& OpenPlanWindowBeside(const QWidget& opener) {
  auto* window = new Form1();
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Down and right of the opener (a maximized one too), whole on its
  // screen: without a taskbar a window exactly over another goes unseen.
  const QRect opener_frame = opener.frameGeometry();
  const QSize frame = opener_frame.size() - opener.size();
  const QScreen* screen = opener.screen();
  const QRect free = screen != nullptr ? screen->availableGeometry() : opener_frame;
  const QRect place = CascadedPlace(opener_frame, window->size() + frame, free);
  window->resize(place.size() - frame);
  window->move(place.topLeft());
  window->show();
  return *window;
}

PlanDocument* PlanHoldingFile(const std::string& path, const PlanDocument* except) {
  const auto identity = plan::IdentityOf(path);
  if (!identity) return nullptr;
  // Each window's file as it is now: a save puts a new file in its name.
  for (Form1* window : PlanWindowsInOrder()) {
    PlanDocument& plan = window->Document();
    if (&plan == except || !window->isVisible() || plan.FileSystemPath().empty()) continue;
    if (plan::IdentityOf(plan.FileSystemPath()) == identity) return &plan;
  }
  return nullptr;
}

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

std::vector<Form1*> PlanWindowsInOrder() {
  std::vector<Form1*> windows;
  for (const QPointer<Form1>& window : Windows())
    if (window != nullptr) windows.push_back(window.data());
  return windows;
}

bool CloseAllPlanWindows() {
  // A copy: each window leaves the list as it closes. The windows with
  // unsaved changes are asked first, in order; the others close only once
  // every question has been answered, so that a キャンセル leaves the user's
  // windows as they were, save those already answered.
  const std::vector<QPointer<Form1>> windows = Windows();
  for (const bool unsaved : {true, false}) {
    for (const QPointer<Form1>& window : windows) {
      if (window == nullptr || !window->isVisible()) continue;
      if (window->isWindowModified() != unsaved) continue;
      if (!window->close()) return false;
    }
  }
  return true;
}

}  // namespace ui
