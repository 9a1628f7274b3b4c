#pragma once

#include <QFont>
#include <QStringList>

#include "ui/widgets/form_layout.h"

namespace ui {

// The font of a control. "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" are asked for first;
// where they are not installed the metric-compatible IPA fonts stand in,
// then any Japanese Gothic font, so no text shows as empty boxes.
QFont JapaneseFont(const FontStyle& wanted);

// The families asked for, the wanted one first.
QStringList JapaneseFontFamilies(FontFamily family);

}  // namespace ui
