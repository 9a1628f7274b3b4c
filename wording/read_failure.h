#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plan {

// Where the lines came from, as the message names it.
inline constexpr std::string_view kStandardInputName = "標準入力";
std::string FileSourceName(std::string_view path);  // 「ファイル「plan.txt」」

// The most characters of a line, or of what was read from one, that a
// message shows.
inline constexpr std::size_t kMostShownLineCharacters = 40;

// 「1, 2, 3, 5, …, 27」: the numbers of the input fields, as a message lists
// them.
std::string InputFieldList();

// The sentences that say why lines of fields could not be read, a plan file
// opened in the window or what plan-calc reads; plan_io/read_failure
// fills them in. In every one {1} is where the lines came from
// (kStandardInputName or FileSourceName), and in those about a line {2} is
// its number.
inline constexpr std::string_view kReadMissingTemplate = "{1}が見つかりません。";
inline constexpr std::string_view kReadDirectoryTemplate =
    "{1}はフォルダです。計画表のファイルを選んでください。";
inline constexpr std::string_view kReadNotAFileTemplate =
    "{1}は普通のファイルではありません。計画表のファイルを選んでください。";
// {2}: why, in the user's words (wording/input_output_reason).
inline constexpr std::string_view kReadUnreadableTemplate = "{1}を読み込めませんでした（{2}）。";
// {2}: the file's size in bytes; {3}: the most a plan file holds.
inline constexpr std::string_view kReadTooLargeTemplate =
    "{1}は大きすぎます（{2} バイト）。計画表のファイルは {3} バイトまでです。";
inline constexpr std::string_view kReadNotUtf8Template =
    "{1}の {2} 行目に UTF-8 でない文字があります。計画表は UTF-8 で書きます。";
// {2}: the first line a plan file starts with.
inline constexpr std::string_view kReadNoHeaderTemplate =
    "{1}は計画表のファイルではありません（1 行目が「{2}」ではありません）。";
// {2}: the version the file names; {3}: the version this program reads.
inline constexpr std::string_view kReadUnknownVersionTemplate =
    "{1}は計画表のファイルの版「{2}」で書かれています。このプログラムが読めるのは版「1」から"
    "「{3}」までです。";
// {3}: the line, quoted.
inline constexpr std::string_view kReadLineShapeTemplate =
    "{1}の {2} 行目が Text1(i)=テキスト の形ではありません：「{3}」";
// {3}: the number the line names; {4}: InputFieldList.
inline constexpr std::string_view kReadNotInputFieldTemplate =
    "{1}の {2} 行目の Text1({3}) は入力欄ではありません。入力欄の番号は {4} です。";
// {3}: the field's caption; {4}: its length in characters; {5}: the most a
// field holds.
inline constexpr std::string_view kReadFieldTooLongTemplate =
    "{1}の {2} 行目の「{3}」は {4} 文字あり、欄に入る {5} 文字を超えています。";
// A line refused before its end, longer than a full field can be written:
// {3}: the field's caption; {4}: the most a field holds.
inline constexpr std::string_view kReadFieldTooLongUnreadTemplate =
    "{1}の {2} 行目の「{3}」は長すぎます。欄に入るのは {4} 文字までです。";
// {3}: the escape as written, quoted.
inline constexpr std::string_view kReadBadEscapeTemplate =
    "{1}の {2} 行目の「{3}」は読めません。\\ の後には u と 16 進数 4 桁を書きます"
    "（改行は \\u000A）。";
// {3}: the character, quoted (so named by its code).
inline constexpr std::string_view kReadRawCharacterTemplate =
    "{1}の {2} 行目に、そのままでは書けない文字 {3} があります。\\u000A のように"
    " \\u と 16 進数 4 桁で書きます。";

}  // namespace plan
