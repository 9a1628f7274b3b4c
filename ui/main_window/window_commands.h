#pragma once

#include <QList>

class QAction;
class QWidget;

namespace ui {
class Form1;
}  // namespace ui

namespace ui {

// The commands that open the program's windows (「使い方」 F1, 「投資指標」
// Ctrl+I, 「長期収支」 Ctrl+L, 「相続税の試算」 Ctrl+J, 「計画の比較」 Ctrl+K)
// work from every window of the program, not only from a plan window. A
// window beside a plan takes its plan window's own commands, which act for
// that plan; the program's own window 「計画の比較」 passes each key on to
// the plan window last active.

// The plan window's commands, in that order, on a window beside it.
void OfferWindowCommands(QWidget& beside, const QList<QAction*>& commands);

// On the program's own window, made from a plan window: each of the
// commands' keys triggers the same command of the plan window last active
// (the one it was opened from, until another is), else of the last opened
// still open; nothing while no plan window is open.
void PassWindowCommandsOn(QWidget& program_window, Form1& opened_from);

}  // namespace ui
