#pragma once

class QAccessibleInterface;
class QAction;

namespace ui {

// A command of a menu that is on or off (「見やすい配色」), as a reader
// hears it: a check item whose mark is heard on and off alike. Qt reads
// every command of a menu as a plain menu item, and its bridge to AT-SPI
// (Qt 6.4) passes on that the mark is set but never that there is one to
// set, so a reader heard nothing of the command while it was off; read as
// a check box, it is heard as checked or not checked.
QAccessibleInterface* NewCheckCommandAccessible(QAction& command);

}  // namespace ui
