#pragma once

#include <string>
#include <string_view>

#include "plan_io/atomic_file.h"

namespace plan {

// Why a file was not saved, in the words of wording/save_failure:
// 「ディスクの空き容量が足りません」, 「この名前は装置ファイルです。…」.
std::string WriteFailureReason(const WriteFailure& failure);

// The details of the message: the path quoted and wrapped, why, and what
// became of the old file.
std::string WriteFailureDetails(std::string_view path, const WriteFailure& failure);

}  // namespace plan
