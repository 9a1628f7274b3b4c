#include "plan_io/field_lines.h"

#include <charconv>
#include <utility>

#include "calc/plan_fields.h"
#include "wording/message_quote.h"

namespace plan {
namespace {

constexpr std::string_view kPrefix = "Text1(";
constexpr std::string_view kSuffix = ")=";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMostShownCharacters = 40;

// The field index of a line "Text1(i)=…", written without sign or leading
// zeros, and where its text begins.
std::optional<std::pair<int, std::size_t>> FieldOfLine(std::string_view line) {
  if (!line.starts_with(kPrefix)) return std::nullopt;
  const std::size_t close = line.find(kSuffix, kPrefix.size());
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view digits = line.substr(kPrefix.size(), close - kPrefix.size());
  if (digits.empty() || digits.front() < '1' || digits.front() > '9') return std::nullopt;
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return std::pair{index, close + kSuffix.size()};
}

}  // namespace

std::optional<std::string> FieldLines::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    line_.append(bytes.substr(0, newline));
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
    if (auto error = TakeLine()) return error;
  }
  return std::nullopt;
}

std::optional<std::string> FieldLines::Finish() {
  if (line_.empty()) return std::nullopt;
  return TakeLine();
}

std::optional<std::string> FieldLines::TakeLine() {
  std::string line = std::exchange(line_, std::string());
  ++number_;
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (line.ends_with('\r')) line.pop_back();
  if (line.empty()) return std::nullopt;

  const std::string where = "line " + std::to_string(number_) + ": ";
  const auto field = FieldOfLine(line);
  if (!field) {
    // The line is shown cut at a character, its invisible and control
    // characters made visible, so that it cannot garble the terminal.
    return where + "expected Text1(i)=TEXT, got '" + QuoteForMessage(line, kMostShownCharacters) +
           "'";
  }
  if (!IsInputField(field->first)) {
    return where + "Text1(" + std::to_string(field->first) + ") is not an input field";
  }
  // The text moves into the sheet: a long line is never held twice.
  line.erase(0, field->second);
  sheet_.TakeInputText(field->first, std::move(line));
  return std::nullopt;
}

std::optional<std::string> ReadFieldLines(std::string_view input, MemoryPlanSheet& sheet) {
  FieldLines lines(sheet);
  if (auto error = lines.Feed(input)) return error;
  return lines.Finish();
}

std::string FieldLine(int index, std::string_view text) {
  std::string line;
  line.reserve(kPrefix.size() + 2 + kSuffix.size() + text.size() + 1);
  line.append(kPrefix).append(std::to_string(index)).append(kSuffix).append(text).push_back('\n');
  return line;
}

}  // namespace plan
