#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Whether the window's activation is the user coming back from another
// program. The caret goes to the first field when the window starts and when
// it is active again after a window of the program's own; coming back from
// another program is neither, and the caret stays where the user left it, so
// that the next figure typed lands in the field it was meant for.
//
// It follows Qt's application state: the program is inactive while a window
// of another program has the focus. A window of the program's own taking
// the focus meanwhile (a message, a dialog) makes the next activation a
// return from it instead.
class ProgramSwitches : public QObject {
  Q_OBJECT

 public:
  explicit ProgramSwitches(QWidget& window);

  // On the window's activation: whether it comes back from another program.
  // Answers once for each return.
  bool TakeReturnFromAnotherProgram();

 private:
  QWidget& window_;
  bool away_ = false;
};

}  // namespace ui
