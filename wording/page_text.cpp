/*
 * Formats the short texts around a printed table: date, page number, continued headings, and the
 * mark and note for a figure too long for its place. The note starts with the text of
 * CutFigureMark, so that mark and note match by number.
 */
#include "page_text.h"

#include <string>
#include <vector>

#include "calc/utf8.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {

std::string PrintDate(int year, int month, int day) {
  return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string CutFigureMark(int number) { return FillTemplate("※{1}", {std::to_string(number)}); }

namespace {

// Where each character of a UTF-8 text starts.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < text.size(); pos += DecodeUtf8(text, pos).size) {
    starts.push_back(pos);
  }
  return starts;
}

// A text has at least as many bytes as characters, so this limit keeps QuoteForMessage from
// shortening it; CutFigureNote does its own cutting.
std::string Quoted(std::string_view text) { return QuoteForMessage(text, text.size()); }

}  // namespace

std::string CutFigureNote(int number, std::string_view caption, std::string_view whole) {
  const std::vector<std::size_t> starts = CharacterStarts(whole);
  std::string shown;
  if (starts.size() <= kMostNoteCharacters) {
    shown = Quoted(whole);
  } else {
    // The start holds a number's sign and its leading digits, the end its
    // decimals: both are kept, the middle counted.
    constexpr std::size_t kEndCharacters = kMostNoteCharacters / 5;
    constexpr std::size_t kStartCharacters = kMostNoteCharacters - kEndCharacters;
    // The starts are byte offsets, so neither cut splits a character. Were the limit 100, a figure
    // of 130 characters would keep its first 80 and last 20, and the note would count 30 left out.
    const std::size_t end_from = starts[starts.size() - kEndCharacters];
    const std::size_t left_out = starts.size() - kMostNoteCharacters;
    shown = FillTemplate("{1}…（{2} 文字省略）…{3}",
                         {Quoted(whole.substr(0, starts[kStartCharacters])),
                          std::to_string(left_out), Quoted(whole.substr(end_from))});
  }
  return FillTemplate("{1} {2}: {3}", {CutFigureMark(number), caption, shown});
}

std::string PageNumber(int page, int pages) {
  return FillTemplate("{1} / {2}", {std::to_string(page), std::to_string(pages)});
}

std::string ContinuedHeading(std::string_view heading) {
  return FillTemplate("{1}（続き）", {heading});
}

std::string TableCellCaption(std::string_view row, std::string_view column) {
  return FillTemplate("{1}・{2}", {row, column});
}

std::string CommandWithKeys(std::string_view command, std::string_view keys) {
  if (keys.empty()) return std::string(command);
  return FillTemplate("{1} ({2})", {command, keys});
}

}  // namespace plan
