#include "wording/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace plan {
namespace {

// Every cause a save meets has words of its own; none is the system's
// English text or an unknown error.
TEST(FileErrorReason, NamesTheCauseInWords) {
  EXPECT_EQ(FileErrorReason(ENOSPC), "ディスクの空き容量が足りません");
  EXPECT_EQ(FileErrorReason(EACCES), "この場所に書き込む権限がありません");
  EXPECT_EQ(FileErrorReason(EROFS), "この場所は読み取り専用です");
  EXPECT_EQ(FileErrorReason(ENOENT), "保存先のフォルダがありません");
  EXPECT_EQ(FileErrorReason(EIO), "ディスクの読み書きでエラーが起きました");
  EXPECT_EQ(FileErrorReason(200), "システムのエラーです（エラー番号 200）");
}

TEST(SaveFailureDetails, QuotesThePathAndSaysWhatBecameOfTheOldFile) {
  EXPECT_EQ(SaveFailureDetails("/tmp/tiny/old.pdf", FileErrorReason(ENOSPC)),
            "「/tmp/tiny/old.pdf」\nディスクの空き容量が足りません。"
            "元のファイルがあれば、そのまま残っています。");
  // A right-to-left override in the name cannot mirror the message.
  EXPECT_EQ(SaveFailureDetails("/tmp/\u202Efdp.exe", kPdfNotMadeReason),
            "「/tmp/<U+202E>fdp.exe」\nPDFを作れませんでした。"
            "元のファイルがあれば、そのまま残っています。");
  EXPECT_EQ(SaveFailureDetails("/a", FileErrorReason(EIO), OldFile::kReplaced),
            "「/a」\nファイルは書き込みましたが、ディスクへの記録を確かめられませんでした"
            "（ディスクの読み書きでエラーが起きました）。");
}

}  // namespace
}  // namespace plan
