#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "form1.h"
#include "indicators_window.h"
#include "separator_line.h"

namespace ui {
namespace {

QAccessibleInterface* RoleOf(const QString&, QObject* object) {
  if (auto* window = qobject_cast<Form1*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* indicators = qobject_cast<IndicatorsWindow*>(object)) {
    return new QAccessibleWidget(indicators, QAccessible::Window);
  }
  if (auto* line = qobject_cast<SeparatorLine*>(object)) {
    return new QAccessibleWidget(line, QAccessible::Separator);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleOf);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
