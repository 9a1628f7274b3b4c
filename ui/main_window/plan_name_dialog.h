#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace ui {

// The small 「物件名」 dialog: the plan's name (the property or the
// landowner) as plain text, offered with the current one. The new name, or
// nothing when the user cancelled. Blanks around it are dropped.
std::optional<QString> AskPlanName(QWidget& window, const QString& current);

}  // namespace ui
