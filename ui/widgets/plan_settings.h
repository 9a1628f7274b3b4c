#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

namespace ui {

// What the program keeps between runs (the colour scheme, the recent files,
// the last folder), in ~/.config/apartment-plan/apartment-plan.ini.
// A value that cannot be kept is not an error worth a message: the program
// works as on its first run.
// 「表示」 → 「見やすい配色」: whether the sheet is drawn in its readable colours.
inline constexpr char kReadableColoursKey[] = "View/ReadableColours";

class PlanSettings {
 public:
  PlanSettings();

  QVariant Value(const QString& key, const QVariant& fallback = {}) const;
  // Whether the value reached the file.
  bool SetValue(const QString& key, const QVariant& value);

 private:
  QSettings settings_;
};

}  // namespace ui
