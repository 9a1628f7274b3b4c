#pragma once

#include <QString>

namespace ui {

// A text that came from a user or a file, for the places where Qt guesses
// whether a text is markup (tooltips, "What's This?"): escaped into rich
// text that shows it literally, its blanks and line breaks kept. Nothing in
// it becomes bold, a link or an image, so nothing typed can make the window
// open a file.
QString ShownLiterally(const QString& text);

// A text for a window title: Qt takes "[*]" in a title as the place of the
// modified mark, so a typed "[*]" is doubled to show as typed.
QString LiteralInWindowTitle(const QString& text);

}  // namespace ui
