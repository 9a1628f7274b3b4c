#pragma once

#include <QString>

namespace ui {

// A text that came from a user or a file, for the places where Qt guesses
// whether a text is markup (tooltips, "What's This?"): escaped into rich
// text that shows it literally, its blanks and line breaks kept. Nothing in
// it becomes bold, a link or an image, so nothing typed can make the window
// open a file.
QString ShownLiterally(const QString& text);

// A text for a window title: controls and the characters that hide or turn
// text around (ESC, BEL, a line break, U+202E, NUL) are shown by their
// code as messages show them, 「<U+202E>」, so that none reaches the window
// manager (where NUL would cut the title and U+202E reverse it); a text
// over 100 characters is cut there with 「…」. Qt takes "[*]" in a title as
// the place of the modified mark, so a typed "[*]" is doubled to show as
// typed.
QString LiteralInWindowTitle(const QString& text);

// A text for a menu entry (a file's name): its controls and hiding
// characters by their code and cut as in a title, and a typed "&" doubled
// so that it shows and makes no shortcut.
QString LiteralInMenu(const QString& text);

}  // namespace ui
