#include "document_text.h"

#include "calc/utf8.h"
#include "captions.h"
#include "indicator_captions.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The most characters of the plan's name a file name takes, for a name
// that still reads whole in a file manager's column.
constexpr std::size_t kMostNameCharacters = 60;
// The most bytes a file name may have (NAME_MAX of Linux's file systems),
// and those kept for the dot and suffix of any file the program saves
// (".aplan" the longest): an emoji takes four bytes, so sixty of them with
// the date would make a name the file system refuses.
constexpr std::size_t kMostFileNameBytes = 255;
constexpr std::size_t kMostSuffixBytes = 8;

// Characters that would make the name a path, hide in it or turn it
// around: the separators, the characters Windows refuses, controls, and
// the marks that change the direction of text.
bool UnfitForFileName(char32_t c) {
  constexpr std::u32string_view kRefused = U"/\\:*?\"<>|";
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || kRefused.find(c) != std::u32string_view::npos ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == 0xFFFD;
}

// The plan's name as part of a file name of at most most_bytes bytes, cut
// between two characters.
std::string FileNamePart(std::string_view name, std::size_t most_bytes) {
  std::string part;
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < name.size() && characters < kMostNameCharacters; ++characters) {
    const Decoded decoded = DecodeUtf8(name, pos);
    const bool unfit = UnfitForFileName(decoded.code_point);
    if (part.size() + (unfit ? 1 : decoded.size) > most_bytes) break;
    if (unfit) {
      part += '_';
    } else {
      part.append(name.substr(pos, decoded.size));
    }
    pos += decoded.size;
  }
  // A name of blanks and dots alone would be hidden or name a folder.
  if (part.find_first_not_of(" ._") == std::string::npos) return {};
  return part;
}

}  // namespace

std::string PlanLabel(std::string_view plan_name, std::string_view file_name) {
  if (file_name.empty()) return std::string(plan_name);
  if (plan_name.empty()) return std::string(file_name);
  return FillTemplate("{1} ({2})", {plan_name, file_name});
}

std::string DocumentTitle(std::string_view plan_label) {
  if (plan_label.empty()) return std::string(kPlanTitle);
  return FillTemplate("{1} — {2}", {plan_label, kPlanTitle});
}

std::string BesideWindowTitle(std::string_view title, std::string_view plan_label) {
  if (plan_label.empty()) return std::string(title);
  return FillTemplate("{1} — {2}", {title, plan_label});
}

std::string IndicatorsWindowTitle(std::string_view plan_label) {
  return BesideWindowTitle(kIndicatorsTitle, plan_label);
}

std::string SuggestedFileStem(std::string_view plan_name, int year, int month, int day) {
  const std::string dated =
      "収支計画表_" + std::to_string(year) + TwoDigits(month) + TwoDigits(day);
  // The name, its 「_」 and the date, with room left for the suffix.
  const std::size_t room = kMostFileNameBytes - kMostSuffixBytes - dated.size() - 1;
  const std::string name = FileNamePart(plan_name, room);
  return (name.empty() ? "" : name + "_") + dated;
}

std::string RecentFileMissingText(std::string_view path, bool removed) {
  return FillTemplate(removed ? "「{1}」は見つかりませんでした。「{2}」の一覧から外しました。"
                              : "「{1}」は見つかりませんでした。設定を保存できないため、"
                                "「{2}」の一覧には残ります。",
                      {QuotePathForMessage(path), kRecentFilesMenu});
}

std::string ReplaceLinkedFileQuestion(std::string_view link_name, std::string_view file_path) {
  const std::size_t slash = file_path.rfind('/');
  const std::string_view file_name =
      slash == std::string_view::npos ? file_path : file_path.substr(slash + 1);
  return FillTemplate("「{1}」は「{2}」へのリンクです。\nリンク先の「{3}」を置き換えますか？",
                      {QuotePathForMessage(link_name), QuotePathForMessage(file_path),
                       QuotePathForMessage(file_name)});
}

std::string ChangedFileQuestion(std::string_view file_name) {
  return FillTemplate("「{1}」は開いた後にほかで変更されています。上書きしますか？",
                      {QuotePathForMessage(file_name)});
}

std::string OpenInAnotherWindowText(std::string_view file_name, std::string_view other_label) {
  return FillTemplate(
      "「{1}」はほかのウィンドウ（{2}）で開いています。別の名前で保存するか、"
      "そのウィンドウで保存してください。",
      {QuotePathForMessage(file_name), QuoteForMessage(other_label, 80)});
}

std::string InputsTakenText(std::string_view source, bool changed, std::size_t not_in_file) {
  std::string text =
      FillTemplate(changed ? "「{1}」から長期収支の前提と相続税の試算の入力を読み込みました"
                           : "「{1}」の長期収支の前提と相続税の試算の入力は、この計画と同じです",
                   {QuoteForMessage(source, 80)});
  if (not_in_file > 0) {
    text +=
        FillTemplate("。ファイルになかった{1}項目は、古い形式のファイルを開いたときと同じ値です",
                     {std::to_string(not_in_file)});
  }
  return text;
}

std::string WithAccessKey(std::string_view caption, char key) {
  constexpr std::string_view kEllipsis = "…";
  const bool ellipsis = caption.ends_with(kEllipsis);
  std::string text(caption.substr(0, caption.size() - (ellipsis ? kEllipsis.size() : 0)));
  text.append("(&").append(1, key).append(")");
  if (ellipsis) text.append(kEllipsis);
  return text;
}

std::string AboutText(std::string_view version) {
  return std::string(kPlanTitle) + " バージョン " + std::string(version) +
         "\n\n賃貸アパートの収支計画表と返済計画表を作成します。金額の単位は万円です。";
}

}  // namespace plan
