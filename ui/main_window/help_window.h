#pragma once

class QWidget;

namespace ui {

// 「使い方」: the help in a window of its own beside the plan, so that the
// user can read it while filling in the sheet. One help window for each
// plan window; asking again brings it to the front. The help window.
QWidget& ShowHelp(QWidget& window);

// 「バージョン情報」: the program's name and version.
void ShowAbout(QWidget& window);

}  // namespace ui
