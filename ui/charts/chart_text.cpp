#include "ui/charts/chart_text.h"

namespace ui {

QString LiteralInChart(const QString& text) {
  // Rich text folds a run of blanks into one; a blank that cannot be
  // folded keeps them. Qt Charts, cutting a long name to fit, takes off
  // an entity whole.
  return text.toHtmlEscaped().replace(' ', "&nbsp;");
}

}  // namespace ui
