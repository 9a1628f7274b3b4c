/*
 * Turns a control's font style into a QFont carrying a list of families, so that Qt can fall back
 * along it.
 */
#include "ui/widgets/japanese_fonts.h"

#include <QStringList>

namespace ui {

QStringList JapaneseFontFamilies(FontFamily family) {
  if (family == FontFamily::Gothic) {
    return {"ＭＳ ゴシック",         "MS Gothic",   "IPAGothic", "IPAゴシック", "VL Gothic",
            "Noto Sans Mono CJK JP", "TakaoGothic", "monospace"};
  }
  return {"ＭＳ Ｐゴシック", "MS PGothic",       "IPAPGothic",   "IPA Pゴシック",
          "VL PGothic",      "Noto Sans CJK JP", "TakaoPGothic", "sans-serif"};
}

QFont JapaneseFont(const FontStyle& wanted) {
  // WindowDefault takes kWindowFont whole, so the size and weight passed with it are dropped:
  // {WindowDefault, 12, true} gives 9 points, not bold.
  const FontStyle& resolved = wanted.family == FontFamily::WindowDefault ? kWindowFont : wanted;
  QFont font;
  font.setFamilies(JapaneseFontFamilies(resolved.family));
  font.setStyleHint(resolved.family == FontFamily::Gothic ? QFont::Monospace : QFont::SansSerif);
  font.setPointSizeF(resolved.points);
  font.setBold(resolved.bold);
  return font;
}

}  // namespace ui
