#include "document_text.h"

#include "captions.h"
#include "utf8.h"

namespace plan {
namespace {

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The most characters of the plan's name a file name takes: with the rest
// of the name, well within the 255 bytes a file name may have.
constexpr std::size_t kMostNameCharacters = 60;

// Characters that would make the name a path, hide in it or turn it
// around: the separators, the characters Windows refuses, controls, and
// the marks that change the direction of text.
bool UnfitForFileName(char32_t c) {
  constexpr std::u32string_view kRefused = U"/\\:*?\"<>|";
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || kRefused.find(c) != std::u32string_view::npos ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF || c == 0xFFFD;
}

std::string FileNamePart(std::string_view name) {
  std::string part;
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < name.size() && characters < kMostNameCharacters; ++characters) {
    const Decoded decoded = DecodeUtf8(name, pos);
    if (UnfitForFileName(decoded.code_point)) {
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

std::string DocumentTitle(std::string_view plan_name) {
  if (plan_name.empty()) return std::string(kPlanTitle);
  return std::string(plan_name) + " — " + std::string(kPlanTitle);
}

std::string SuggestedFileStem(std::string_view plan_name, int year, int month, int day) {
  const std::string name = FileNamePart(plan_name);
  return (name.empty() ? "" : name + "_") + "収支計画表_" + std::to_string(year) +
         TwoDigits(month) + TwoDigits(day);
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
