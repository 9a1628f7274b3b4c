#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/further_inputs.h"
#include "calc/plan_fields.h"
#include "field_lines.h"
#include "plan_io/file_fingerprint.h"
#include "plan_io/read_failure.h"

namespace plan {

// A plan as a file holds it: the thirteen input texts, the plan's name and
// its further inputs (for a file from before one was kept, the text its
// row of kFurtherInputRows gives an older file).
// Results are not stored; opening a plan calculates it again.
struct PlanFile {
  std::string name;                                    // empty when the plan has none
  std::array<std::string, kInputFields.size()> texts;  // in the order of kInputFields
  FurtherInputs further;
  // Which further inputs, by position, the file read had a line for; the
  // others read their older_text. Writing a plan does not look at it.
  std::array<bool, kFurtherInputCount> further_held{};

  std::string& Text(int field);
  const std::string& Text(int field) const;

  bool operator==(const PlanFile&) const = default;
};

// The inputs a plan file of each version holds. A change of kInputFields
// is a new version of the file: the header's version goes up, the reader
// goes on reading every older version, and each version keeps a file of its
// own among the test fixtures (tests/fixtures/plan-version-N.aplan) that
// must open and calculate as it always did.
inline constexpr auto kVersion1InputFields =
    std::to_array({1, 2, 3, 5, 6, 7, 8, 17, 18, 23, 25, 26, 27});
// Versions 2 to 5 added lines beside the inputs, not inputs: version 1's
// list is still the newest. A change of the inputs stops the build here
// until the newest version has its own list, its fixture and its reading of
// the files before it.
static_assert(std::ranges::equal(kInputFields, kVersion1InputFields),
              "the inputs changed: that is a new version of the plan file");

// A plan file is at most this big: room for thirteen full fields, a name and
// every further input as long, every character of them escaped (six bytes
// each), so that every plan the window holds can be saved and opened again.
inline constexpr std::size_t kPlanFileMostBytes = 16 << 20;

// The file's bytes, UTF-8: the header line, the name line when there is a
// name, a line for each of the thirteen fields and one for each further
// input. plan-calc reads them.
std::string PlanFileText(const PlanFile& plan);

// A plan file's bytes, refused with the line at fault when they are not a
// plan this program wrote or could have written: not UTF-8, too large, no
// header or an unknown version, a line of another shape, an index that has
// no field, a text longer than a field holds.
std::variant<PlanFile, ReadFailure> ReadPlanFile(std::string_view bytes);

// Opens and reads the file at path, then reads it as ReadPlanFile does. A
// missing file, a folder, a device or FIFO (never waited on), a file too
// large and a failed read are refused too. A plan read sets *read_as, when
// given, to the fingerprint of the bytes read, for telling later whether
// the file was changed since.
std::variant<PlanFile, ReadFailure> ReadPlanFileAt(const std::string& path,
                                                   FileFingerprint* read_as = nullptr);

}  // namespace plan
