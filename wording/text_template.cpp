/*
 * Fills numbered places in one pass over the pattern, so a "{2}" inside an inserted value is not
 * expanded.
 */
#include "text_template.h"

namespace plan {

std::string FillTemplate(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    // The length is tested before the two bytes ahead are read.
    const bool place = pattern[pos] == '{' && pos + 2 < pattern.size() && pattern[pos + 1] >= '1' &&
                       pattern[pos + 1] <= '9' && pattern[pos + 2] == '}';
    const std::size_t number = place ? static_cast<std::size_t>(pattern[pos + 1] - '1') : 0;
    if (place && number < values.size()) {
      text.append(values.begin()[number]);
      // Together with the loop's own step this passes the three bytes of "{n}".
      pos += 2;
    } else {
      text.push_back(pattern[pos]);
    }
  }
  return text;
}

std::string AsSentence(std::string_view headline) { return std::string(headline) + "。"; }

}  // namespace plan
