#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace ui {

// The window's own warnings, and where the caret goes when the window is
// active again after one of them (or after another dialog of its own).
//
// A window system activates the window again once a dialog closes, and an
// activation puts the caret in the first field. After a message of the
// window's own the caret belongs where it was lent from: the field the
// message is about. The lending ends as soon as the user types or clicks
// in the window, so no order or timing of the window system's activation
// events matters.
class OwnMessages {
 public:
  explicit OwnMessages(QWidget& window);

  // A warning titled with the window's title. select_field selects the text
  // of the field that has the caret, the one the warning is about.
  void Show(const QString& text, const QString& informative_text, bool select_field);

  // A question of the window's own, titled and shown as the warnings are,
  // with these answers as buttons, each with its access key (「保存(&S)」):
  // the first is the default, the last is what Escape or closing the box
  // gives. The index of the answer chosen.
  int Ask(const QString& text, const QString& informative_text, const QStringList& answers);

  // Before a dialog of the window's own: the caret comes back where it is.
  void KeepCaretForDialog();
  // The user typed or clicked in the window: back at work.
  void UserActedInWindow() { focus_after_own_message_.clear(); }

  // Where the caret goes on this activation: the control it was kept for,
  // or null, where it stays where Qt gives it back.
  QWidget* FocusOnActivation() const { return focus_after_own_message_; }
  // After the activation that gave the caret back to `returned`: a line
  // edit drops its selection after an activation that found it without the
  // focus, so the field at fault gets it back right after.
  void AfterActivation(QWidget* returned) const;

 private:
  QString Title() const;
  // Shows the box as plain text, wide enough, and gives the caret back.
  void Run(QMessageBox& box, const QString& informative_text, bool select_field);
  void WidenToFit(QMessageBox& message) const;

  QWidget& window_;
  QPointer<QWidget> focus_after_own_message_;
  bool select_on_return_ = false;
};

}  // namespace ui
