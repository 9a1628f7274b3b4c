/*
 * Turns errno values into short Japanese reasons that carry no closing full stop, because
 * OutputFailedMessage sets them in brackets inside its own sentence.
 */
#include "input_output_reason.h"

#include <cerrno>

#include "text_template.h"

namespace plan {

std::string InputOutputReason(int error) {
  switch (error) {
    case ENOSPC:
      return "空き容量がありません";
    case EDQUOT:
      return "ディスクの使用量の上限を超えています";
    case EFBIG:
      return "ファイルが大きすぎます";
    case EPIPE:
      return "読み手が終了しています";
    case EBADF:
      return "閉じられています";
    case EISDIR:
      return "フォルダです";
    case ENOENT:
      return "見つかりません";
    case ENOTDIR:
      return "途中にフォルダでないものがあります";
    case EACCES:
    case EPERM:
      return "権限がありません";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case ENOMEM:
      return "メモリが足りません";
    // EAGAIN comes from a non-blocking descriptor that could not proceed at once, so the same call
    // may succeed later.
    case EAGAIN:
      return "待たずに読み書きする設定のため、今は読み書きできません";
    case ELOOP:
      return "シンボリックリンクが多すぎます";
    case ENAMETOOLONG:
      return "名前が長すぎます";
    case ENXIO:
    case ENODEV:
      return "装置がありません";
    case EIO:
      return "入出力エラーです";
    default:
      // An unlisted number such as 999 still yields a message: 「システムのエラーです（エラー番号 999）」.
      return SystemErrorNumberText(error);
  }
}

std::string SystemErrorNumberText(int error) {
  return FillTemplate("システムのエラーです（エラー番号 {1}）", {std::to_string(error)});
}

std::string OutputFailedMessage(std::string_view reason) {
  return FillTemplate("標準出力に書き込めませんでした（{1}）。", {reason});
}

}  // namespace plan
