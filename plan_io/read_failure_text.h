#pragma once

#include <string>
#include <string_view>

#include "plan_io/read_failure.h"

namespace plan {

// The whole sentence, in the words of wording/read_failure: 「ファイル「plan.txt」
// の 3 行目が Text1(i)=テキスト の形ではありません：「abc」」. What came from the
// file is quoted, so that no control or reordering character reaches the
// message; the plan file's header and version are the ones this program
// writes. source is kStandardInputName or a FileSourceName.
std::string ReadFailureMessage(std::string_view source, const ReadFailure& failure);

}  // namespace plan
