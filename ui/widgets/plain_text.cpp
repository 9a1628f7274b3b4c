#include "ui/widgets/plain_text.h"

#include "ui/widgets/text_conversion.h"
#include "wording/message_quote.h"

namespace ui {
namespace {

// The most characters of a typed text a title shows: a window list or a
// task bar has room for far fewer.
constexpr std::size_t kMostTitleCharacters = 100;

// Controls and the characters that hide or turn text around, by their code.
QString Filtered(const QString& text) {
  return ToQString(plan::QuoteForMessage(ToUtf8(text), kMostTitleCharacters));
}

}  // namespace

QString ShownLiterally(const QString& text) {
  // Escaped, inside a paragraph that keeps blanks and line breaks as they
  // are; the tag makes Qt take the whole as rich text.
  return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

QString LiteralInWindowTitle(const QString& text) {
  return Filtered(text).replace("[*]", "[*][*]");
}

QString LiteralInMenu(const QString& text) { return Filtered(text).replace("&", "&&"); }

}  // namespace ui
