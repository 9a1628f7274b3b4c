#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace ui {

class Form1;
class PlanDocument;

// The plan windows of the program, each with its own plan: the first one
// at the start, more from 「新しいウィンドウ」 and from 「開く…」 in a window
// that already holds a plan. Each window registers itself while it exists.
void RegisterPlanWindow(Form1& window);
void UnregisterPlanWindow(Form1& window);

// Another plan window, empty, a little lower and further right than the
// opener, whole on its screen.
Form1& OpenPlanWindowBeside(const QWidget& opener);

// The plan of a plan window on the screen, other than except, whose file is
// the file at path now: the same file by the file system's identity, so a
// hard link, a symbolic link or another spelling of its path is it too.
// None when no window holds it, or nothing is at path.
PlanDocument* PlanHoldingFile(const std::string& path, const PlanDocument* except = nullptr);

// Brings a window of the program to the front, with the keyboard's focus:
// shown again when minimized.
void BringToFront(QWidget& window);

// The label a plan window's titles show: its plan's label, told apart
// from the plan windows opened before it by a number (「駅前 2」), and a plan
// without name or file after the first 「名称未設定 2」; empty for the first
// such plan, whose window bears the program's title alone.
QString DistinctPlanLabel(const PlanDocument& document);
// Every plan window takes its label again.
void RetitlePlanWindows();

// 「終了」: closes the plan windows in the order they were opened, each
// asking about its unsaved plan; the first キャンセル stops it, leaving that
// window and the ones after it open. Whether every window closed.
bool CloseAllPlanWindows();

// The plan windows open, in the order they were opened.
std::vector<Form1*> PlanWindowsInOrder();

}  // namespace ui
