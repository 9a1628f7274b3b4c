#pragma once

#include <QString>
#include <string_view>

namespace ui {

// The calculation's texts are UTF-8; the window's are QStrings.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
