#include "read_failure.h"

#include "calc/plan_fields.h"
#include "captions.h"
#include "document_text.h"
#include "input_refusal.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {
namespace {

constexpr std::size_t kMostShownPathCharacters = 200;
constexpr std::size_t kMostShownLineCharacters = 40;

// 「1, 2, 3, 5, …, 27」: the indices a line may name.
std::string InputFieldList() {
  std::string list;
  for (const int field : kInputFields) {
    if (!list.empty()) list += ", ";
    list += std::to_string(field);
  }
  return list;
}

std::string_view Pattern(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::kMissing:
      return "{1}が見つかりません。";
    case ReadProblem::kDirectory:
      return "{1}はフォルダです。計画表のファイルを選んでください。";
    case ReadProblem::kNotAFile:
      return "{1}は普通のファイルではありません。計画表のファイルを選んでください。";
    case ReadProblem::kUnreadable:
      return "{1}を読み込めませんでした（{3}）。";
    case ReadProblem::kTooLarge:
      return "{1}は大きすぎます（{4} バイト）。計画表のファイルは {5} バイトまでです。";
    case ReadProblem::kNotUtf8:
      return "{1}の {2} 行目に UTF-8 でない文字があります。計画表は UTF-8 で書きます。";
    // The format's first line, as plan_io/plan_file.h writes it.
    case ReadProblem::kNoHeader:
      return "{1}は計画表のファイルではありません（1 行目が「# apartment-plan plan 1」では"
             "ありません）。";
    case ReadProblem::kUnknownVersion:
      return "{1}は計画表のファイルの版「{3}」で書かれています。このプログラムが読めるのは"
             "版「1」です。";
    case ReadProblem::kLineShape:
      return "{1}の {2} 行目が Text1(i)=テキスト の形ではありません：「{3}」";
    case ReadProblem::kNotInputField:
      return "{1}の {2} 行目の Text1({6}) は入力欄ではありません。入力欄の番号は {7} です。";
    case ReadProblem::kFieldTooLong:
      return "{1}の {2} 行目の「{8}」は {4} 文字あり、欄に入る {5} 文字を超えています。";
    case ReadProblem::kBadEscape:
      return "{1}の {2} 行目の「{3}」は読めません。\\ の後には u と 16 進数 4 桁を書きます"
             "（改行は \\u000A）。";
    case ReadProblem::kRawCharacter:
      return "{1}の {2} 行目に、そのままでは書けない文字 {3} があります。\\u000A のように"
             " \\u と 16 進数 4 桁で書きます。";
  }
  return "{1}を読み込めませんでした。";
}

}  // namespace

std::string FileSourceName(std::string_view path) {
  return FillTemplate("ファイル「{1}」", {QuoteForMessage(path, kMostShownPathCharacters)});
}

std::string ReadFailureMessage(std::string_view source, const ReadFailure& failure) {
  const bool whole = failure.problem == ReadProblem::kUnreadable;
  std::string caption;
  if (failure.problem == ReadProblem::kFieldTooLong) {
    caption = failure.field == 0 ? std::string(kPlanNameTitle)
                                 : FieldCaption({FieldArray::Text1, failure.field});
  }
  return FillTemplate(
      Pattern(failure.problem),
      {source, std::to_string(failure.line),
       whole ? failure.detail : QuoteForMessage(failure.detail, kMostShownLineCharacters),
       GroupedCount(failure.count), GroupedCount(failure.most), std::to_string(failure.field),
       InputFieldList(), caption});
}

}  // namespace plan
