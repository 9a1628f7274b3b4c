#include "ui/widgets/status_announcement.h"

#include <QAccessible>

namespace ui {

StatusAnnouncement::StatusAnnouncement(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // A label without a name of its own tells readers of each new text, in a
  // window shown or not; with one it leaves that to Announce. The name is
  // never read: readers are given the line's text as its name (see
  // accessible_roles).
  setAccessibleName(QStringLiteral("status"));
  hide();
}

void StatusAnnouncement::Announce(const QString& text) {
  hide();
  setText(text);
  show();
  // In a window put away the line says nothing: it is read as it shows.
  if (!isVisible()) return;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void StatusAnnouncement::Tell(const QString& text, bool spoken) {
  if (text.isEmpty()) {
    clear();
    hide();
  } else if (spoken) {
    Announce(text);
  } else {
    setText(text);
    show();
  }
}

}  // namespace ui
