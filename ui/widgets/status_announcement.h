#pragma once

#include <QLabel>

namespace ui {

// A line of the status bar that a screen reader speaks when it changes: it
// is a notification for assistive tools, shown anew with each text, as
// readers announce a notification that appears. In a window put away it
// changes without a word, and is read as the window shows.
class StatusAnnouncement : public QLabel {
  Q_OBJECT

 public:
  explicit StatusAnnouncement(QWidget* parent);

  void Announce(const QString& text);
  // Shows the text, announced when spoken, else silently (a line that
  // another window speaks already); an empty text hides the line.
  void Tell(const QString& text, bool spoken);
};

}  // namespace ui
