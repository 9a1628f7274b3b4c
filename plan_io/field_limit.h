#pragma once

#include <cstddef>

namespace plan {

// The most characters (UTF-16 code units, as the window counts them) an input
// field holds: far above the few hundred digits any number can mean, and low
// enough that the window lays out a full field at every paint without
// freezing. The window refuses longer input; a plan file holding a longer
// text is refused too, so that every plan read can be shown.
inline constexpr std::size_t kFieldMaxLength = 32767;

}  // namespace plan
