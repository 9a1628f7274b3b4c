/*
 * Pins the exact Japanese wording shown for a failed write, first the bare reason for each kind of
 * failure, then the longer message that wraps such a reason.
 */
#include "plan_io/write_failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace plan {
namespace {

TEST(WriteFailureReason, NamesWhatWasInTheWayOrWhatFailed) {
  struct Case {
    WriteFailure failure;
    std::string_view reason;
  };
  // A row gives either an errno value with no refused target, as for ENOSPC, or a refused target
  // alone.
  const Case cases[] = {
      {{std::nullopt, ENOSPC}, "ディスクの空き容量が足りません"},
      {{RefusedTarget::kDevice},
       "この名前は装置ファイルです。保存できるのは通常のファイルだけです"},
      {{RefusedTarget::kPipe},
       "この名前は名前付きパイプです。保存できるのは通常のファイルだけです"},
      {{RefusedTarget::kSocket}, "この名前はソケットです。保存できるのは通常のファイルだけです"},
      {{RefusedTarget::kFolder}, "同じ名前のフォルダがあります"},
      {{RefusedTarget::kBrokenLink}, "この名前はリンクですが、リンク先がありません"},
      {{RefusedTarget::kReadOnly}, "このファイルは読み取り専用です"},
      {{RefusedTarget::kNotPermitted}, "このファイルに書き込む権限がありません"},
      {{RefusedTarget::kOther},
       "この名前は通常のファイルではありません。保存できるのは通常のファイルだけです"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteFailureReason(c.failure), c.reason);
  // With the third member true, the message says the file was written but not confirmed on disk,
  // and EIO's reason goes in the parentheses.
  EXPECT_EQ(WriteFailureDetails("/d/p.pdf", {std::nullopt, EIO, true}),
            "「/d/p.pdf」\nファイルは書き込みましたが、ディスクへの記録を確かめられませんでした"
            "（ディスクの読み書きでエラーが起きました）。");
}

}  // namespace
}  // namespace plan
