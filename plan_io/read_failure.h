#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace plan {

// What can be wrong with lines of fields that are read: a plan file opened
// in the window, or what plan-calc reads.
enum class ReadProblem {
  kMissing,         // no such file
  kDirectory,       // a folder
  kNotAFile,        // a device, a FIFO, a socket
  kUnreadable,      // a read failed; detail holds why
  kTooLarge,        // count: its size in bytes; most: the bound
  kNotUtf8,         // a line holds bytes that are not UTF-8
  kNoHeader,        // the first line does not name the format
  kUnknownVersion,  // detail: the version the header names
  kLineShape,       // detail: the line
  kNotInputField,   // field: the index named
  kFieldTooLong,    // field: the field (0 for the plan's name); count (0: refused unread), most
  kBadEscape,       // detail: the escape as written
  kRawCharacter,    // detail: a character that must be written as an escape
};

// Why lines could not be read, as plain values; ReadFailureMessage says it
// in the user's words.
struct ReadFailure {
  explicit ReadFailure(ReadProblem problem, std::size_t line = 0, std::string detail = {})
      : problem(problem), line(line), detail(std::move(detail)) {}

  ReadProblem problem;
  std::size_t line = 0;  // 1 for the first line; 0 when the failure is not on a line
  std::string detail;
  int field = 0;
  std::size_t count = 0;
  std::size_t most = 0;
};

// The whole sentence, in the words of wording/read_failure: 「ファイル「plan.txt」
// の 3 行目が Text1(i)=テキスト の形ではありません：「abc」」. What came from the
// file is quoted, so that no control or reordering character reaches the
// message; the plan file's header and version are the ones this program
// writes. source is kStandardInputName or a FileSourceName.
std::string ReadFailureMessage(std::string_view source, const ReadFailure& failure);

}  // namespace plan
