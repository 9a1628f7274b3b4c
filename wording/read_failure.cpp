/*
 * Words the file name and the list of input field numbers for read-failure messages, cutting
 * neither the order nor the content of kInputFields.
 */
#include "read_failure.h"

#include "calc/plan_fields.h"
#include "message_quote.h"
#include "text_template.h"

namespace plan {
namespace {

constexpr std::size_t kMostShownPathCharacters = 200;

}  // namespace

std::string FileSourceName(std::string_view path) {
  return FillTemplate("ファイル「{1}」", {QuoteForMessage(path, kMostShownPathCharacters)});
}

std::string InputFieldList() {
  std::string list;
  for (const int field : kInputFields) {
    if (!list.empty()) list += ", ";
    list += std::to_string(field);
  }
  return list;
}

}  // namespace plan
