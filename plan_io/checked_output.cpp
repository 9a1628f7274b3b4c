#include "plan_io/checked_output.h"

#include <cerrno>
#include <cstring>

namespace plan {

void CheckedOutput::Write(std::string_view text) {
  if (error_ != 0 || text.empty()) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
    error_ = errno != 0 ? errno : EIO;
  }
}

bool CheckedOutput::Close() {
  errno = 0;
  if (std::fflush(stream_) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fclose(stream_) != 0 && error_ == 0) error_ = errno != 0 ? errno : EIO;
  return error_ == 0;
}

std::string InputOutputReason(int error) {
  switch (error) {
    case ENOSPC:
      return "空き容量がありません";
    case EPIPE:
      return "読み手が終了しています";
    case EBADF:
      return "閉じられています";
    case EISDIR:
      return "フォルダです";
    case EACCES:
    case EPERM:
      return "権限がありません";
    case EIO:
      return "入出力エラーです";
    default:
      return std::strerror(error);
  }
}

}  // namespace plan
