/*
 * Shows a plain-text label anew for each text and reports its changed name to assistive tools.
 */
#include "ui/status_announcement.h"

#include <QAccessible>

namespace ui {

StatusAnnouncement::StatusAnnouncement(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  hide();
}

void StatusAnnouncement::Announce(const QString& text) {
  // Without this, show() would do nothing on a label already visible.
  hide();
  setText(text);
  show();
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

}  // namespace ui
