#pragma once

class QWidget;

namespace ui {

// A window beside the plan (the help, the indicators, …) closes by Esc and
// Ctrl+W as well as by its frame; when it closes, the plan window it
// belongs to is active again, with the caret where the user left it.
void CloseByKeyboard(QWidget& secondary);

}  // namespace ui
