/*
 * Splits the input into lines and stores the text of each in the sheet field its index names.
 * FieldOfLine checks the shape of a line and finds the index, IsInputField then decides whether
 * that index may be set, and the first line that fails either test ends the run with a message.
 * Fields set by earlier lines keep their new text.
 */
#include "plan_calc_input.h"

#include <charconv>
#include <utility>

#include "calc/plan_fields.h"

namespace {

constexpr std::string_view kPrefix = "Text1(";
constexpr std::string_view kSuffix = ")=";

// The field index of a line "Text1(i)=…", written without sign or leading
// zeros, and where its text begins.
std::optional<std::pair<int, std::size_t>> FieldOfLine(std::string_view line) {
  if (!line.starts_with(kPrefix)) return std::nullopt;
  // The first ")=" ends the index, so the text may contain another. In "Text1(26)=2.5" it stands
  // at 8 and the text begins at 10.
  const std::size_t close = line.find(kSuffix, kPrefix.size());
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view digits = line.substr(kPrefix.size(), close - kPrefix.size());
  // from_chars would accept "-8" and "08", so the first character is checked here.
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Refuses an index too large for int, and one with trailing characters such as "8x".
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return std::pair{index, close + kSuffix.size()};
}

// A line as it may stand in an error message: short, without control bytes.
std::string Shown(std::string_view line) {
  constexpr std::size_t kMaxShown = 40;
  std::string shown;
  for (const char c : line.substr(0, kMaxShown)) {
    const auto byte = static_cast<unsigned char>(c);
    shown.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
  if (line.size() > kMaxShown) shown += "...";
  return shown;
}

}  // namespace

std::optional<std::string> ReadInputLines(std::string_view input, plan::MemoryPlanSheet& sheet) {
  for (int number = 1; !input.empty(); ++number) {
    const std::size_t newline = input.find('\n');
    const std::string_view line = input.substr(0, newline);
    // A newline at the very end starts no further line, but an empty line in between is refused.
    input = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

    const std::string where = "line " + std::to_string(number) + ": ";
    const auto field = FieldOfLine(line);
    if (!field) return where + "expected Text1(i)=TEXT, got '" + Shown(line) + "'";
    if (!plan::IsInputField(field->first)) {
      return where + "Text1(" + std::to_string(field->first) + ") is not an input field";
    }
    sheet.SetInputText(field->first, line.substr(field->second));
  }
  return std::nullopt;
}
