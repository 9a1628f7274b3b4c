#pragma once

#include <vector>

class QWidget;

namespace ui {

class Form1;

// The plan windows of the program, each with its own plan: the first one
// at the start, more from 「新しいウィンドウ」 and from 「開く…」 in a window
// that already holds a plan. Each window registers itself while it exists.
void RegisterPlanWindow(Form1& window);
void UnregisterPlanWindow(Form1& window);

// Another plan window, empty, beside the opener: maximized like it, or its
// size a little lower and further right.
Form1& OpenPlanWindowBeside(const QWidget& opener);

// 「終了」: closes the plan windows in the order they were opened, each
// asking about its unsaved plan; the first キャンセル stops it, leaving that
// window and the ones after it open. Whether every window closed.
bool CloseAllPlanWindows();

// The plan windows open, in the order they were opened.
std::vector<Form1*> PlanWindowsInOrder();

}  // namespace ui
