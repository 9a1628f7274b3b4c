#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/form1.h"

namespace ui::testing {

// What a message box said before the test closed it.
struct ShownMessage {
  QString title;
  QString text;
  QString informative_text;
};

// Closes the next message box that opens, recording what it said.
void CloseNextMessageBox(ShownMessage* shown);

// Shows the window, makes it the active window and waits for both.
bool ShowAndActivate(Form1& window);

// Types the worked example into the input fields.
void TypeWorkedExample(Form1& window);

// The colour of one pixel of the widget as it paints itself.
QColor RenderedColour(QWidget* widget, QPoint at);

}  // namespace ui::testing
