/*
 * Reads and writes single values by key in a per-user INI file.
 */
#include "ui/widgets/plan_settings.h"

#include "project_identity.h"

namespace ui {

PlanSettings::PlanSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, project::kProgramName,
                project::kProgramName) {}

QVariant PlanSettings::Value(const QString& key, const QVariant& fallback) const {
  return settings_.value(key, fallback);
}

bool PlanSettings::SetValue(const QString& key, const QVariant& value) {
  settings_.setValue(key, value);
  // setValue alone may leave the value in memory; sync writes it out, so status can then report a
  // failed write.
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace ui
