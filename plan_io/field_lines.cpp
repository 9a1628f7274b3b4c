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
// format's name is no header. version: the version a header names.
std::optional<ReadFailure> CheckHeader(std::string_view line, bool required, int& version_read) {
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
    if (version.front() != '0' && number >= 1 && number <= kPlanFileVersion) {
      version_read = number;
      return std::nullopt;
    }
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

// A line is judged once it is longer than a message shows of a line, and
// read up to its fault, or that far: the failure is then the one the whole
// line has, however the input arrived.
constexpr std::size_t kJudgedBytes = 1024;
static_assert(kJudgedBytes > 4 * kMostShownLineCharacters, "more than a message shows");
// How much of a comment is checked at a time as it passes.
constexpr std::size_t kPassedBytes = 64 * kJudgedBytes;

std::optional<ReadFailure> FieldLines::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    if (auto failure = Hold(bytes.substr(0, newline))) return failure;
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
    if (auto failure = TakeLine()) return failure;
  }
  return std::nullopt;
}

// Holds the bytes of the line in steps, each judged: up to the length at
// which a line is first judged, then up to one byte past the longest its
// start can be read as (a carriage return may end it); a comment a piece at
// a time, each let go once checked. An input without line ends (/dev/zero)
// is never gathered.
std::optional<ReadFailure> FieldLines::Hold(std::string_view part) {
  while (!part.empty()) {
    const std::size_t room = passing_                      ? kPassedBytes
                             : line_.size() < kJudgedBytes ? kJudgedBytes - line_.size()
                                                           : LongestReadable() + 2 - line_.size();
    const std::size_t taken = std::min(room, part.size());
    line_.append(part.substr(0, taken));
    part.remove_prefix(taken);
    if (line_.size() < kJudgedBytes && !passing_) continue;
    if (auto failure = Judge()) return failure;
  }
  return std::nullopt;
}

std::optional<ReadFailure> FieldLines::Judge() {
  const auto fault = EndOfFirstFault(line_, checked_);
  const bool readable_so_far = !fault && (passing_ || MayBecomeALine(line_, number_ == 0));
  if (readable_so_far) {
    passing_ = passing_ || PassesAsAComment();
    if (passing_) {
      // What is checked of a comment is not kept: it carries nothing.
      line_.erase(0, checked_);
      checked_ = 0;
      return std::nullopt;
    }
    // A line that may still end is kept up to the longest it can be read as.
    if (line_.size() - (line_.ends_with('\r') ? 1 : 0) <= LongestReadable()) return std::nullopt;
    line_.resize(checked_);  // its characters and escapes whole
  } else {
    line_.resize(passing_ ? *fault : std::max(fault.value_or(0), kJudgedBytes));
  }
  if (auto failure = TakeLine(readable_so_far)) return failure;
  return ReadFailure(ReadProblem::kLineShape, number_);  // never: the fault fails the line
}

// Whether the line is a comment that the header's check lets pass whatever
// follows: any after the first line, and a first line that names no format
// where none is required.
bool FieldLines::PassesAsAComment() const {
  std::string_view line = line_;
  if (number_ == 0 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  if (!line.starts_with('#')) return false;
  return number_ > 0 || (!rules_.header_required && !Agrees(line, kPlanFileHeaderStart));
}

// The most bytes a readable line can have that starts as the line held,
// a carriage return at its end not counted: the header with the longest
// version on the first line, else the line's key and a full field's text.
std::size_t FieldLines::LongestReadable() const {
  std::string_view line = line_;
  std::size_t mark = 0;
  if (number_ == 0 && line.starts_with(kByteOrderMark)) {
    mark = kByteOrderMark.size();
    line.remove_prefix(mark);
  }
  if (number_ == 0 && (rules_.header_required || line.starts_with('#')))
    return mark + kPlanFileHeaderStart.size() + kMostVersionDigits;
  const auto start = StartOf(line);
  return mark + (start ? start->text : 0) + kMostFieldTextBytes;
}

std::optional<ReadFailure> FieldLines::Finish() {
  if (!line_.empty() || passing_) return TakeLine();
  if (number_ == 0 && rules_.header_required) return ReadFailure(ReadProblem::kNoHeader, 1);
  return std::nullopt;
}

std::optional<FieldLines::LineStart> FieldLines::StartOf(std::string_view line) {
  if (line.starts_with('#')) return LineStart{LineText::kComment};
  if (line.starts_with(kNamePrefix)) return LineStart{LineText::kName, 0, kNamePrefix.size()};
  if (const auto further = FurtherInputOfLine(line))
    return LineStart{LineText::kFurther, further->first, further->second};
  if (const auto field = FieldOfLine(line))
    return LineStart{LineText::kField, static_cast<std::size_t>(field->first), field->second};
  return std::nullopt;
}

std::optional<ReadFailure> FieldLines::TakeLine(bool cut) {
  std::string line = std::exchange(line_, std::string());
  const bool passed = std::exchange(passing_, false);
  checked_ = 0;
  ++number_;
  // A comment let pass holds its last bytes alone, its start checked.
  if (passed) {
    if (line.ends_with('\r')) line.pop_back();
    return TakeText(line, {LineText::kComment}, false);
  }
  if (number_ == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (line.ends_with('\r')) line.pop_back();
  if (number_ == 1) {
    int version = 0;
    if (auto failure = CheckHeader(line, rules_.header_required, version)) return failure;
    if (version != 0) sink_.TakeVersion(version);
  }
  if (line.empty()) return std::nullopt;

  const auto start = StartOf(line);
  if (!start) return ReadFailure(ReadProblem::kLineShape, number_, std::move(line));
  if (start->kind == LineText::kField && !IsInputField(static_cast<int>(start->field))) {
    ReadFailure failure(ReadProblem::kNotInputField, number_);
    failure.field = static_cast<int>(start->field);
    return failure;
  }
  // The text moves on: a long line is never held twice.
  line.erase(0, start->text);
  return TakeText(line, *start, cut);
}

// Unescapes a line's text and hands it on: to the input field, to the name,
// or nowhere for a comment.
std::optional<ReadFailure> FieldLines::TakeText(std::string& text, const LineStart& start,
                                                bool cut) {
  if (auto failure = UnescapeInPlace(text)) {
    failure->line = number_;
    return failure;
  }
  if (start.kind == LineText::kComment) return std::nullopt;
  const std::size_t length = cut ? 0 : FieldLength(text);
  if (cut || length > kFieldMaxLength) {
    ReadFailure failure(ReadProblem::kFieldTooLong, number_);
    // 0 names the plan's name; a further input is named by its key.
    failure.field = start.kind == LineText::kField ? static_cast<int>(start.field) : 0;
    if (start.kind == LineText::kFurther) failure.detail = FurtherInputKey(start.field);
    failure.count = length;  // 0: not counted, the rest of the line unread
    failure.most = kFieldMaxLength;
    return failure;
  }
  switch (start.kind) {
    case LineText::kName:
      sink_.TakeName(std::move(text));
      break;
    case LineText::kField:
      sink_.TakeField(static_cast<int>(start.field), std::move(text));
      break;
    case LineText::kFurther:
      sink_.TakeFurtherInput(start.field, std::move(text));
      break;
    case LineText::kComment:
      break;
  }
  return std::nullopt;
}

void SheetFieldSink::TakeField(int index, std::string&& text) {
  sheet_.TakeInputText(index, std::move(text));
}

void SheetFieldSink::TakeVersion(int version) { further_ = FileInputsOfVersion(version); }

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
