#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The calculation's texts are UTF-8; the window's are QStrings. Every
// crossing between the two goes through this pair.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A path as the file system takes it: the bytes the program opens and
// writes by, in the locale's file name encoding.
inline std::string ToFileSystemPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The file system's bytes of a path as a QString, for showing it and for
// Qt's own calls.
inline QString FromFileSystemPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace ui
