#pragma once

namespace ui {

// Alt, Ctrl or the Meta key held with a key makes a command: a menu's or a
// button's access key, a shortcut, an editing command of the field (Ctrl+A,
// Ctrl+V). Such a key never types its letter into a field of any window or
// dialog of the program, Qt's own among them (the file dialogs, the page
// number and zoom of the print preview): the field is given the key
// without its text, so its editing commands still work, and a key that is
// no command is nothing. An access key still reaches its menu or button,
// which Qt offers a key to before any field sees it.
//
// One filter of the application for every field there is; each place that
// makes fields asks for it, and it is installed the first time.
void KeepCommandKeysFromTyping();

}  // namespace ui
