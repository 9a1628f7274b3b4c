#include "ui/widgets/sheet_colours.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QWidget>

#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {

SheetColours::SheetColours(QWidget& window, QWidget& area)
    : QObject(&window), window_(window), readable_(new QAction(this)) {
  readable_->setText(ToQString(plan::kReadableColoursCommand));
  readable_->setObjectName("ReadableColours");
  readable_->setCheckable(true);
  readable_->setChecked(PlanSettings().Value(kReadableColoursKey, false).toBool());
  // The controls by their names, within the area or the blocks that group
  // them, found in one walk.
  QHash<QString, QWidget*> by_name;
  for (QWidget* widget : area.findChildren<QWidget*>())
    by_name.insert(widget->objectName(), widget);
  for (const SheetControl& control : SheetControls()) {
    QWidget* widget = by_name.value(ControlName(control));
    if (widget == nullptr) continue;
    if (control.colours) fixed_.emplace_back(widget, *control.colours);
    if (control.kind == ControlKind::Button) button_ = qobject_cast<CalculateButton*>(widget);
  }
  connect(readable_, &QAction::toggled, this, [this](bool readable) {
    // A choice the settings cannot keep still holds in this window.
    PlanSettings().SetValue(kReadableColoursKey, readable);
    Apply();
  });
  window.installEventFilter(this);
  // The controls are built in the sheet's own look; only another one needs
  // drawing anew.
  if (LookFor(readable_->isChecked(), window.palette()) != SheetLook::Default) Apply();
}

// A new palette of the desktop (a theme switched to high contrast and back)
// reaches the window as a change of its palette.
bool SheetColours::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::PaletteChange) Apply();
  return QObject::eventFilter(watched, event);
}

void SheetColours::Apply() {
  const QPalette& palette = window_.palette();
  look_ = LookFor(readable_->isChecked(), palette);
  for (const auto& [widget, described] : fixed_) {
    const DrawnColours drawn = DrawnColoursOf(described, look_, palette);
    if (auto* box = qobject_cast<BoxLabel*>(widget)) box->SetColours(drawn);
    if (auto* field = qobject_cast<InputField*>(widget)) field->SetColours(drawn);
  }
  if (button_ != nullptr) button_->SetLook(look_);
}

}  // namespace ui
