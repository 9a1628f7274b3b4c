#include "plan_io/plan_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "plan_io/descriptor_read.h"
#include "plan_io/field_limit.h"
#include "plan_io/field_lines.h"

namespace plan {
namespace {

// The longest line: its key (no key takes 32 bytes, "BuildingTaxReliefYears="
// 23), a full field of escapes and the line end.
constexpr std::size_t kMostLineBytes = 32 + kMostFieldTextBytes + 1;
// The largest plan that can be written must fit the bound for reading: the header with its line
// end, then one longest line for each input, the name and each further input.
static_assert(kPlanFileMostBytes >=
              kPlanFileHeader.size() + 1 +
                  (kInputFields.size() + 1 + kFurtherInputCount) * kMostLineBytes);

// Maps a field's index to its place in texts: field 5 is at 3, field 17 at 7. An index not in the
// list gives the list's size, which makes at() in PlanFile::Text throw.
std::size_t Position(int field) {
  const auto found = std::find(kInputFields.begin(), kInputFields.end(), field);
  return static_cast<std::size_t>(std::distance(kInputFields.begin(), found));
}

class PlanFileSink final : public FieldLineSink {
 public:
  explicit PlanFileSink(PlanFile& plan) : plan_(plan) {}
  void TakeField(int index, std::string&& text) override { plan_.Text(index) = std::move(text); }
  void TakeName(std::string&& name) override { plan_.name = std::move(name); }
  void TakeFurtherInput(std::size_t position, std::string&& text) override {
    FurtherInputText(plan_.further, position) = std::move(text);
    plan_.further_held[position] = true;
  }
  void TakeVersion(int version) override { plan_.further = FileInputsOfVersion(version); }

 private:
  PlanFile& plan_;
};

ReadFailure TooLarge(std::size_t size) {
  ReadFailure failure(ReadProblem::kTooLarge);
  failure.count = size;
  failure.most = kPlanFileMostBytes;
  return failure;
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // A failed open leaves a negative descriptor, which there is nothing to close.
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string& PlanFile::Text(int field) { return texts.at(Position(field)); }
const std::string& PlanFile::Text(int field) const { return texts.at(Position(field)); }

std::string PlanFileText(const PlanFile& plan) {
  std::string text(kPlanFileHeader);
  text.push_back('\n');
  if (!plan.name.empty()) text += NameLine(plan.name);
  // Empty fields get a line too; only the name is left out when empty.
  for (const int field : kInputFields) text += FieldLine(field, plan.Text(field));
  for (std::size_t position = 0; position < kFurtherInputCount; ++position)
    text += FurtherInputLine(position, FurtherInputText(plan.further, position));
  return text;
}

std::variant<PlanFile, ReadFailure> ReadPlanFile(std::string_view bytes) {
  if (bytes.size() > kPlanFileMostBytes) return TooLarge(bytes.size());
  PlanFile plan;
  // The header, which every plan file starts with, sets what a file of its
  // version reads for the inputs it leaves out.
  PlanFileSink sink(plan);
  FieldLines lines(sink, {.header_required = true});
  if (auto failure = lines.Feed(bytes)) return *std::move(failure);
  if (auto failure = lines.Finish()) return *std::move(failure);
  return plan;
}

std::variant<PlanFile, ReadFailure> ReadPlanFileAt(const std::string& path,
                                                   FileFingerprint* read_as) {
  // Not waiting on a FIFO with no writer, nor making a terminal ours.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return OpenFailure(errno);
  struct stat status {};
  if (fstat(file.get(), &status) != 0) {
    return ReadFailure(ReadProblem::kUnreadable, 0, StreamFailureReason(file.get(), errno));
  }
  if (S_ISDIR(status.st_mode)) return ReadFailure(ReadProblem::kDirectory);
  if (!S_ISREG(status.st_mode)) return ReadFailure(ReadProblem::kNotAFile);
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > kPlanFileMostBytes) return TooLarge(size);

  // A file that grew since has its read bounded too: refused past the bound, never cut.
  auto bytes = ReadAtMost(file.get(), kPlanFileMostBytes);
  if (auto* failure = std::get_if<ReadFailure>(&bytes)) return std::move(*failure);
  auto plan = ReadPlanFile(std::get<std::string>(bytes));
  if (read_as != nullptr && std::holds_alternative<PlanFile>(plan)) {
    // The status after the read, as the fingerprint takes it.
    if (fstat(file.get(), &status) != 0) {
      return ReadFailure(ReadProblem::kUnreadable, 0, StreamFailureReason(file.get(), errno));
    }
    *read_as = FingerprintOf(std::get<std::string>(bytes), status);
  }
  return plan;
}

}  // namespace plan
