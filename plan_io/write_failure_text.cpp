/*
 * Turns a failed save into message text: the reason comes from a fixed phrase or from the error,
 * and the details join it to the path and the old file's fate.
 */
#include "plan_io/write_failure_text.h"

#include "wording/save_failure.h"

namespace plan {

// A refusal takes precedence: failure.error is read only when refused is unset.
std::string WriteFailureReason(const WriteFailure& failure) {
  if (!failure.refused) return FileErrorReason(failure.error);
  switch (*failure.refused) {
    case RefusedTarget::kFolder:
      return std::string(kFolderInTheWay);
    case RefusedTarget::kDevice:
      return std::string(kIsADevice);
    case RefusedTarget::kPipe:
      return std::string(kIsAPipe);
    case RefusedTarget::kSocket:
      return std::string(kIsASocket);
    case RefusedTarget::kBrokenLink:
      return std::string(kIsABrokenLink);
    case RefusedTarget::kReadOnly:
      return std::string(kIsReadOnlyFile);
    case RefusedTarget::kNotPermitted:
      return std::string(kMayNotWriteTheFile);
    // Leaves the switch for the general phrase below; with no default label, a compiler can warn
    // when a new enumerator lacks a case.
    case RefusedTarget::kOther:
      break;
  }
  return std::string(kIsNoFile);
}

std::string WriteFailureDetails(std::string_view path, const WriteFailure& failure) {
  // A failure may still carry replaced, so the old file's fate is passed apart from the reason.
  return SaveFailureDetails(path, WriteFailureReason(failure),
                            failure.replaced ? OldFile::kReplaced : OldFile::kKept);
}

}  // namespace plan
