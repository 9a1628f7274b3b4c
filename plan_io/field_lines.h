#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/further_inputs.h"
#include "calc/memory_plan_sheet.h"
#include "plan_io/field_limit.h"
#include "plan_io/line_escape.h"
#include "plan_io/read_failure.h"

namespace plan {

// The field line format, read by plan-calc and written as the plan files:
//
//   # apartment-plan plan 5
//   Name=TEXT
//   Text1(1)=TEXT
//   …
//   Years=TEXT
//   …
//
// One field a line, "Text1(i)=" and the field's text, escaped as
// plan_io/line_escape.h says; the text is everything after the first "=",
// and it holds at most kFieldMaxLength characters, as a field does (the
// name and the further inputs too).
// The optional "Name=" line holds the plan's name (the property or the
// landowner), which is not part of the calculation. A line "Key=TEXT" holds
// one of the plan's further inputs (calc/further_inputs.h) by its key, read
// as a number only by the window beside the sheet that uses it. A line starting with
// "#" is a comment; the first line, when it starts "# apartment-plan plan ",
// names the format's version, and a version this program does not know is
// refused. Version 1 holds the thirteen inputs and the name; version 2 adds
// the projection's assumptions, version 3 the estate's figures, version 4
// the building's parts and the tax by its tables, version 5 the loan as
// banks lend it (a rate path, equal principal, a prepayment). An older file opens with
// what its version held (each input's older_text in kFurtherInputRows: the
// figures it was saved with), a line left out of a file of its version with
// the input's default. Lines may end in "\n" or "\r\n"; a byte order mark
// at the very start is ignored, and so are empty lines. A field not given stays empty; a later line
// for the same field wins.
//
// The header is kPlanFileHeaderStart and the version, the format's one
// number: what writes, reads and tells of the header takes them from here.
inline constexpr std::string_view kPlanFileHeaderStart = "# apartment-plan plan ";
inline constexpr int kPlanFileVersion = 5;

// Every further input came with a version this program writes.
static_assert(std::ranges::all_of(kFurtherInputRows,
                                  [](const FurtherInputRow& row) {
                                    return row.since_version >= 2 &&
                                           row.since_version <= kPlanFileVersion;
                                  }),
              "an input beside the sheet came with a version this program does not write");

namespace field_lines_detail {

constexpr std::size_t DigitCount(int number) {
  return number < 10 ? 1 : 1 + DigitCount(number / 10);
}

// The header's characters, put together as the program is compiled.
inline constexpr auto kHeaderCharacters = [] {
  std::array<char, kPlanFileHeaderStart.size() + DigitCount(kPlanFileVersion)> header{};
  std::ranges::copy(kPlanFileHeaderStart, header.begin());
  int number = kPlanFileVersion;
  for (std::size_t i = header.size(); i-- > kPlanFileHeaderStart.size(); number /= 10) {
    header[i] = static_cast<char>('0' + number % 10);
  }
  return header;
}();

}  // namespace field_lines_detail

// "# apartment-plan plan 5".
inline constexpr std::string_view kPlanFileHeader(field_lines_detail::kHeaderCharacters.data(),
                                                  field_lines_detail::kHeaderCharacters.size());

// Where the lines read go.
class FieldLineSink {
 public:
  virtual void TakeField(int index, std::string&& text) = 0;
  virtual void TakeName(std::string&& name) = 0;
  // A further input, by its position in calc/further_inputs.h.
  virtual void TakeFurtherInput(std::size_t position, std::string&& text) = 0;
  // The first line is a plan file's header of this version; the lines
  // come after it.
  virtual void TakeVersion(int) {}

 protected:
  ~FieldLineSink() = default;
};

struct FieldLineRules {
  bool header_required = false;  // a plan file; plan-calc also reads bare lines
};

// The most bytes a field's text takes in a line: every one of its
// characters an escape.
inline constexpr std::size_t kMostFieldTextBytes = kEscapeSize * kFieldMaxLength;

// Reads lines as they arrive, in pieces of any size. A line of another shape,
// an index that has no input field, a text longer than a field holds
// (kFieldMaxLength) or a text that breaks a rule is refused with its line
// number.
class FieldLines {
 public:
  explicit FieldLines(FieldLineSink& sink, FieldLineRules rules = {})
      : sink_(sink), rules_(rules) {}

  // Takes the next bytes of the input. A line is refused as soon as its bytes
  // so far make it unreadable, before its end arrives: a line longer than
  // its key and a full field's text can be is not read further. A comment is
  // checked as it passes and not kept, so a line is never held longer than
  // that, whatever the input.
  [[nodiscard]] std::optional<ReadFailure> Feed(std::string_view bytes);

  // The input has ended: takes its last line, when it had no line end.
  [[nodiscard]] std::optional<ReadFailure> Finish();

 private:
  // What a line's text is: a comment, only checked to be text a line can
  // hold; the plan's name; the text of an input field; or a further input.
  enum class LineText { kComment, kName, kField, kFurther };

  // What a line is by its start, the byte order mark and line end taken off.
  struct LineStart {
    LineText kind;
    std::size_t field = 0;  // the input field's index, or the further input's position
    std::size_t text = 0;   // where the text begins
  };
  static std::optional<LineStart> StartOf(std::string_view line);

  std::optional<ReadFailure> Hold(std::string_view part);
  std::optional<ReadFailure> Judge();
  bool PassesAsAComment() const;
  std::size_t LongestReadable() const;
  // cut: the line was refused before its end, longer than it can be.
  std::optional<ReadFailure> TakeLine(bool cut = false);
  std::optional<ReadFailure> TakeText(std::string& text, const LineStart& start, bool cut);

  FieldLineSink& sink_;
  FieldLineRules rules_;
  std::string line_;
  std::size_t checked_ = 0;  // how much of line_ is known to be readable so far
  std::size_t number_ = 0;   // lines taken; a long input may hold more than an int counts
  bool passing_ = false;     // line_ is the unchecked end of a comment, its start let pass
};

// The whole input at once into a sheet's input fields and the further
// inputs, by the same rules; the name is dropped.
std::optional<ReadFailure> ReadFieldLines(std::string_view input, MemoryPlanSheet& sheet,
                                          FurtherInputs& further);

// A sink that sets a sheet's input fields and the further inputs and drops
// the name, as plan-calc reads: after a plan file's header, the further
// inputs a file of its version holds when their lines are left out (as a
// plan file opens), else the ones they had.
class SheetFieldSink final : public FieldLineSink {
 public:
  SheetFieldSink(MemoryPlanSheet& sheet, FurtherInputs& further)
      : sheet_(sheet), further_(further) {}
  void TakeField(int index, std::string&& text) override;
  void TakeName(std::string&&) override {}
  void TakeFurtherInput(std::size_t position, std::string&& text) override;
  void TakeVersion(int version) override;

 private:
  MemoryPlanSheet& sheet_;
  FurtherInputs& further_;
};

// The lines that FieldLines reads back as the same texts:
// "Text1(1)=5000\n", "Name=駅前の土地\n", "Years=35\n".
std::string FieldLine(int index, std::string_view text);
std::string NameLine(std::string_view name);
std::string FurtherInputLine(std::size_t position, std::string_view text);

}  // namespace plan
