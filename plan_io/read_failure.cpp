/*
 * Turns a ReadFailure into one sentence by choosing a template for its problem and filling in the
 * source, the line and the details. Which members of the failure count depends on the problem, so
 * whoever makes a failure must set those its case reads here.
 */
#include "plan_io/read_failure.h"

#include "calc/further_inputs.h"
#include "calc/plan_fields.h"
#include "plan_io/field_lines.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/further_input_captions.h"
#include "wording/input_refusal.h"
#include "wording/message_quote.h"
#include "wording/read_failure.h"
#include "wording/text_template.h"

namespace plan {
namespace {

// One limit for the quoted details, so that a very long line at fault cannot swell the message.
std::string Quoted(std::string_view text) {
  return QuoteForMessage(text, kMostShownLineCharacters);
}

// The field a failure names: an input field, the plan's name (0), or a
// further input by its key.
std::string FailedFieldCaption(const ReadFailure& failure) {
  if (failure.field != 0) return FieldCaption({FieldArray::Text1, failure.field});
  // The name and the further inputs both come with field 0; only a detail that is a further
  // input's key tells them apart.
  if (const auto further = FurtherInputOfKey(failure.detail))
    return std::string(FurtherInputCaption(*further));
  return std::string(kPlanNameTitle);
}

}  // namespace

std::string ReadFailureMessage(std::string_view source, const ReadFailure& failure) {
  const std::string line = std::to_string(failure.line);
  switch (failure.problem) {
    case ReadProblem::kMissing:
      return FillTemplate(kReadMissingTemplate, {source});
    case ReadProblem::kDirectory:
      return FillTemplate(kReadDirectoryTemplate, {source});
    case ReadProblem::kNotAFile:
      return FillTemplate(kReadNotAFileTemplate, {source});
    case ReadProblem::kUnreadable:
      // The detail goes in unquoted: it is the reason the read failed, not text from the file.
      return FillTemplate(kReadUnreadableTemplate, {source, failure.detail});
    case ReadProblem::kTooLarge:
      return FillTemplate(kReadTooLargeTemplate,
                          {source, GroupedCount(failure.count), GroupedCount(failure.most)});
    case ReadProblem::kNotUtf8:
      return FillTemplate(kReadNotUtf8Template, {source, line});
    case ReadProblem::kNoHeader:
      return FillTemplate(kReadNoHeaderTemplate, {source, kPlanFileHeader});
    case ReadProblem::kUnknownVersion:
      return FillTemplate(kReadUnknownVersionTemplate,
                          {source, Quoted(failure.detail), std::to_string(kPlanFileVersion)});
    case ReadProblem::kLineShape:
      return FillTemplate(kReadLineShapeTemplate, {source, line, Quoted(failure.detail)});
    case ReadProblem::kNotInputField:
      return FillTemplate(kReadNotInputFieldTemplate,
                          {source, line, std::to_string(failure.field), InputFieldList()});
    case ReadProblem::kFieldTooLong:
      // A count of 0 means the field was refused before its length was known, so this template
      // gives only the bound.
      if (failure.count == 0) {
        return FillTemplate(
            kReadFieldTooLongUnreadTemplate,
            {source, line, FailedFieldCaption(failure), GroupedCount(failure.most)});
      }
      return FillTemplate(kReadFieldTooLongTemplate,
                          {source, line, FailedFieldCaption(failure), GroupedCount(failure.count),
                           GroupedCount(failure.most)});
    case ReadProblem::kBadEscape:
      return FillTemplate(kReadBadEscapeTemplate, {source, line, Quoted(failure.detail)});
    // Leaves the switch for the return below, which gives the function a result on every path.
    case ReadProblem::kRawCharacter:
      break;
  }
  return FillTemplate(kReadRawCharacterTemplate, {source, line, Quoted(failure.detail)});
}

}  // namespace plan
