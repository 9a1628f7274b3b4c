/*
 * Turns an errno value into a Japanese reason, and joins a path, a reason and the fate of the old
 * file into the details of a message. Reasons carry no final 「。」, because the details add it or
 * put the reason in brackets.
 */
#include "save_failure.h"

#include <cerrno>

#include "input_output_reason.h"
#include "message_quote.h"

namespace plan {

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOSPC:
      return "ディスクの空き容量が足りません";
    case EDQUOT:
      return "ディスクの使用量の上限（クォータ）を超えます";
    case EFBIG:
      return "ファイルがこの場所に置ける大きさを超えます";
    case EACCES:
    case EPERM:
      return "この場所に書き込む権限がありません";
    case EROFS:
      return "この場所は読み取り専用です";
    case ENOENT:
      return "保存先のフォルダがありません";
    case ENOTDIR:
      return "保存先の途中の名前がフォルダではありません";
    case EISDIR:
      return std::string(kFolderInTheWay);
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case ELOOP:
      return "リンクがたどれません（循環しているか、段数が多すぎます）";
    case EINVAL:
      return "この名前はこの場所では使えません";
    case EBUSY:
    case ETXTBSY:
      return "ファイルが使用中です";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    case ENOMEM:
      return "メモリが足りません";
    case EIO:
      return "ディスクの読み書きでエラーが起きました";
    // A code without its own words goes to SystemErrorNumberText, so the reason still tells causes
    // apart.
    default:
      return SystemErrorNumberText(error);
  }
}

std::string SaveFailureDetails(std::string_view path, std::string_view reason, OldFile old_file) {
  const std::string quoted = "「" + QuotePathForMessage(path) + "」\n";
  // The new content is already in place here and only its recording on disk is unconfirmed, so the
  // text must not say that the old file remains.
  if (old_file == OldFile::kReplaced) {
    return quoted + "ファイルは書き込みましたが、ディスクへの記録を確かめられませんでした（" +
           std::string(reason) + "）。";
  }
  return quoted + std::string(reason) + "。元のファイルがあれば、そのまま残っています。";
}

}  // namespace plan
