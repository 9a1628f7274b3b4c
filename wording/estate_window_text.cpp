/*
 * Names both tax lines by the estimate's own caption constants, so the spoken description follows
 * a change to them.
 */
#include "estate_window_text.h"

#include "estate_text.h"
#include "text_template.h"

namespace plan {

std::string EstateChartDescription(std::string_view last_year_caption) {
  return FillTemplate(
      "完成時から{1}までの{2}を線で、{3}を水平の破線で示します。線が破線より上の時点では、"
      "建てたほうが相続税が多くなります。数値は表で読めます。",
      {last_year_caption, kTaxWithCaption, kTaxWithoutCaption});
}

}  // namespace plan
