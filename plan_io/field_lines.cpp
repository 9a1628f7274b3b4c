#include "plan_io/field_lines.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "calc/plan_fields.h"
#include "plan_io/field_limit.h"
#include "plan_io/line_escape.h"
#include "wording/read_failure.h"

namespace plan {
namespace {

constexpr std::string_view kPrefix = "Text1(";
constexpr std::string_view kSuffix = ")=";
constexpr std::string_view kNamePrefix = "Name=";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMostVersionDigits = 9;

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

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The first line: the format's header when it names one. A version of
// digits is a version this program does not know; anything else after the
// format's name is no header.
std::optional<ReadFailure> CheckHeader(std::string_view line, bool required) {
  const bool header = line.starts_with(kPlanFileHeaderStart);
  if (!header) {
    if (required) return ReadFailure(ReadProblem::kNoHeader, 1);
    return std::nullopt;
  }
  const std::string_view version = line.substr(kPlanFileHeaderStart.size());
  if (IsDigits(version) && version.size() <= kMostVersionDigits) {
    int number = 0;
    std::from_chars(version.data(), version.data() + version.size(), number);
    // Every version up to this program's, written without leading zeros.
    if (version.front() != '0' && number >= 1 && number <= kPlanFileVersion) return std::nullopt;
    return ReadFailure(ReadProblem::kUnknownVersion, 1, std::string(version));
  }
  return ReadFailure(ReadProblem::kNoHeader, 1);
}

// The further input a line "Key=…" names, and where its text begins.
std::optional<std::pair<std::size_t, std::size_t>> FurtherInputOfLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto position = FurtherInputOfKey(line.substr(0, equals));
  if (!position) return std::nullopt;
  return std::pair{*position, equals + 1};
}

// Whether text is the start of prefix, or prefix the start of text.
bool Agrees(std::string_view text, std::string_view prefix) {
  const std::size_t common = std::min(text.size(), prefix.size());
  return text.substr(0, common) == prefix.substr(0, common);
}

// Whether a line of which so much has arrived may still be one of the
// shapes a line takes: empty, a comment, the name, or a field whose index
// is written as FieldOfLine reads one.
bool MayBecomeALine(std::string_view line, bool first) {
  if (first) {
    if (line.size() < kByteOrderMark.size() && Agrees(line, kByteOrderMark)) return true;
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  }
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.empty() || line.starts_with('#') || Agrees(line, kNamePrefix)) return true;
  for (std::size_t position = 0; position < kFurtherInputCount; ++position) {
    if (Agrees(line, std::string(FurtherInputKey(position)) + "=")) return true;
  }
  if (!Agrees(line, kPrefix)) return false;
  if (line.size() <= kPrefix.size()) return true;
  line.remove_prefix(kPrefix.size());
  const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
  constexpr std::size_t kMostIndexDigits = 10;  // more than an int holds
  if (digits > kMostIndexDigits || (digits > 0 && line.front() == '0')) return false;
  if (digits == 0) return line.empty();
  return Agrees(line.substr(digits), kSuffix);
}

}  // namespace

std::optional<ReadFailure> FieldLines::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    line_.append(bytes.substr(0, newline));
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
    if (auto failure = TakeLine()) return failure;
  }
  // A line that cannot be read however it goes on is refused without
  // waiting for its end, so an input without line ends (/dev/zero) is not
  // gathered until memory runs out. It is judged once it is longer than a
  // message shows of a line, and read up to its fault, or that far: the
  // failure is then the one the whole line has, however the input arrived.
  constexpr std::size_t kJudgedBytes = 1024;
  static_assert(kJudgedBytes > 4 * kMostShownLineCharacters, "more than a message shows");
  if (line_.size() < kJudgedBytes) return std::nullopt;
  const auto fault = EndOfFirstFault(line_, checked_);
  if (!fault && MayBecomeALine(line_, number_ == 0)) return std::nullopt;
  line_.resize(std::max(fault.value_or(0), kJudgedBytes));
  if (auto failure = TakeLine()) return failure;
  return ReadFailure(ReadProblem::kLineShape, number_);  // never: the fault fails the line
}

std::optional<ReadFailure> FieldLines::Finish() {
  if (!line_.empty()) return TakeLine();
  if (number_ == 0 && rules_.header_required) return ReadFailure(ReadProblem::kNoHeader, 1);
  return std::nullopt;
}

std::optional<ReadFailure> FieldLines::TakeLine() {
  std::string line = std::exchange(line_, std::string());
  checked_ = 0;
  ++number_;
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (line.ends_with('\r')) line.pop_back();
  if (number_ == 1) {
    if (auto failure = CheckHeader(line, rules_.header_required)) return failure;
  }
  if (line.empty()) return std::nullopt;

  if (line.starts_with('#')) return TakeText(line, LineText::kComment);
  if (line.starts_with(kNamePrefix)) {
    line.erase(0, kNamePrefix.size());
    return TakeText(line, LineText::kName);
  }
  if (const auto further = FurtherInputOfLine(line)) {
    line.erase(0, further->second);
    return TakeText(line, LineText::kFurther, further->first);
  }
  const auto field = FieldOfLine(line);
  if (!field) return ReadFailure(ReadProblem::kLineShape, number_, std::move(line));
  if (!IsInputField(field->first)) {
    ReadFailure failure(ReadProblem::kNotInputField, number_);
    failure.field = field->first;
    return failure;
  }
  // The text moves on: a long line is never held twice.
  line.erase(0, field->second);
  return TakeText(line, LineText::kField, static_cast<std::size_t>(field->first));
}

// Unescapes a line's text and hands it on: to the input field, to the name,
// or nowhere for a comment.
std::optional<ReadFailure> FieldLines::TakeText(std::string& text, LineText kind,
                                                std::size_t field) {
  if (auto failure = UnescapeInPlace(text)) {
    failure->line = number_;
    return failure;
  }
  if (kind == LineText::kComment) return std::nullopt;
  if (rules_.most_field_length != 0) {
    const std::size_t length = FieldLength(text);
    if (length > rules_.most_field_length) {
      ReadFailure failure(ReadProblem::kFieldTooLong, number_);
      // 0 names the plan's name; a further input is named by its key.
      failure.field = kind == LineText::kField ? static_cast<int>(field) : 0;
      if (kind == LineText::kFurther) failure.detail = FurtherInputKey(field);
      failure.count = length;
      failure.most = rules_.most_field_length;
      return failure;
    }
  }
  switch (kind) {
    case LineText::kName:
      sink_.TakeName(std::move(text));
      break;
    case LineText::kField:
      sink_.TakeField(static_cast<int>(field), std::move(text));
      break;
    case LineText::kFurther:
      sink_.TakeFurtherInput(field, std::move(text));
      break;
    case LineText::kComment:
      break;
  }
  return std::nullopt;
}

void SheetFieldSink::TakeField(int index, std::string&& text) {
  sheet_.TakeInputText(index, std::move(text));
}

void SheetFieldSink::TakeFurtherInput(std::size_t position, std::string&& text) {
  FurtherInputText(further_, position) = std::move(text);
}

std::optional<ReadFailure> ReadFieldLines(std::string_view input, MemoryPlanSheet& sheet,
                                          FurtherInputs& further) {
  SheetFieldSink sink(sheet, further);
  FieldLines lines(sink);
  if (auto failure = lines.Feed(input)) return failure;
  return lines.Finish();
}

std::string FieldLine(int index, std::string_view text) {
  std::string line(kPrefix);
  line.append(std::to_string(index)).append(kSuffix).append(EscapedText(text)).push_back('\n');
  return line;
}

std::string FurtherInputLine(std::size_t position, std::string_view text) {
  std::string line(FurtherInputKey(position));
  line.push_back('=');
  line.append(EscapedText(text)).push_back('\n');
  return line;
}

std::string NameLine(std::string_view name) {
  std::string line(kNamePrefix);
  line.append(EscapedText(name)).push_back('\n');
  return line;
}

}  // namespace plan
