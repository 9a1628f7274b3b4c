#pragma once

#include <string>
#include <string_view>

namespace plan {

inline constexpr std::string_view kPdfSaveFailedHeadline = "PDFを保存できませんでした";
inline constexpr std::string_view kPdfNotMadeReason = "PDFを作れませんでした";
inline constexpr std::string_view kPrintFailedHeadline = "印刷できませんでした";
inline constexpr std::string_view kPrinterFailedReason = "プリンターに出力できませんでした";
// The printing module is missing or broken: the installation is incomplete.
inline constexpr std::string_view kPrintingNotLoadedReason = "印刷に使う部品を読み込めませんでした";

// Why a name was not written over: only a new name, a regular file or a
// link to one is.
inline constexpr std::string_view kFolderInTheWay = "同じ名前のフォルダがあります";
inline constexpr std::string_view kIsADevice =
    "この名前は装置ファイルです。保存できるのは通常のファイルだけです";
inline constexpr std::string_view kIsAPipe =
    "この名前は名前付きパイプです。保存できるのは通常のファイルだけです";
inline constexpr std::string_view kIsASocket =
    "この名前はソケットです。保存できるのは通常のファイルだけです";
inline constexpr std::string_view kIsABrokenLink = "この名前はリンクですが、リンク先がありません";
// A file no one may write, or one someone else may write but the user may
// not, in a folder the user may write.
inline constexpr std::string_view kIsReadOnlyFile = "このファイルは読み取り専用です";
inline constexpr std::string_view kMayNotWriteTheFile = "このファイルに書き込む権限がありません";
inline constexpr std::string_view kIsNoFile =
    "この名前は通常のファイルではありません。保存できるのは通常のファイルだけです";

// Why a system call on a file failed, in the user's words, for errno error:
// 「ディスクの空き容量が足りません」 for ENOSPC. Never the system's English
// text, and never an unknown error: a cause without words of its own is
// named by its number.
std::string FileErrorReason(int error);

// The details of a message about a failed save: the path quoted safely and
// wrapped, then why, and whether the old file is kept:
// 「/home/a/収支計画表.pdf」
// ディスクの空き容量が足りません。元のファイルがあれば、そのまま残っています。
enum class OldFile { kKept, kReplaced };
std::string SaveFailureDetails(std::string_view path, std::string_view reason,
                               OldFile old_file = OldFile::kKept);

}  // namespace plan
