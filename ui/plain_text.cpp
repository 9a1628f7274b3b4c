#include "plain_text.h"

namespace ui {

QString ShownLiterally(const QString& text) {
  // Escaped, inside a paragraph that keeps blanks and line breaks as they
  // are; the tag makes Qt take the whole as rich text.
  return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

QString LiteralInWindowTitle(const QString& text) {
  QString title = text;
  return title.replace("[*]", "[*][*]");
}

}  // namespace ui
