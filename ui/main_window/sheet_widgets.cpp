/*
 * Turns a sheet's control descriptions into live widgets, one for each description, in the order
 * given. Each is built according to its kind, then named, placed and, where its font differs from
 * the fields', given that font. Input fields, result fields and the button are also recorded in
 * the returned struct, which is how later code reaches them by index. The widgets belong to their
 * Qt parent, so those pointers are good only while the parent keeps them.
 */
#include "ui/main_window/sheet_widgets.h"

#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/separator_line.h"
#include "ui/widgets/sheet_blocks.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"
#include "wording/spoken_text.h"

namespace ui {
namespace {

QString Caption(plan::FieldRef field) { return ToQString(plan::FieldCaption(field)); }

BoxLabel* MakeBox(const SheetControl& control, QWidget& area) {
  auto* box = new BoxLabel(Bordered(control.kind), TextAlignment(control.kind), &area);
  box->setText(ToQString(FixedText(control)));
  if (control.colours) {
    box->SetColours(DrawnColoursOf(*control.colours, SheetLook::Default, area.palette()));
  }
  return box;
}

QWidget* Build(const SheetControl& control, QWidget& area, SheetWidgets& built) {
  switch (control.kind) {
    case ControlKind::InputField: {
      auto* field = new InputField(&area);
      field->setAccessibleName(ToQString(plan::InputName(control.index)));
      field->setAccessibleDescription(ToQString(plan::InputDescription(control.index)));
      // A slot that no control fills stays null. at() throws for an index past the array, and for
      // a negative one too, since the cast makes it huge.
      built.inputs.at(static_cast<std::size_t>(control.index)) = field;
      return field;
    }
    case ControlKind::ResultField: {
      BoxLabel* field = MakeBox(control, area);
      field->SetFigure(true);
      field->setAccessibleName(Caption({plan::FieldArray::Lbl, control.index}));
      field->setAccessibleDescription(ToQString(plan::kResultNotCalculated));
      built.results.at(static_cast<std::size_t>(control.index)) = field;
      return field;
    }
    case ControlKind::Caption:
    case ControlKind::UnitCaption:
    case ControlKind::Note:
      return MakeBox(control, area);
    case ControlKind::Swatch: {
      BoxLabel* swatch = MakeBox(control, area);
      // The swatch is the colour the note beside it speaks of; the note says
      // the rest.
      swatch->setAccessibleName(ToQString(plan::kSwatchName));
      return swatch;
    }
    case ControlKind::Line:
      return new SeparatorLine(&area);
    case ControlKind::Button:
      built.button = new CalculateButton(ToQString(FixedText(control)), &area);
      return built.button;
  }
  // A new kind needs its own case above: the caller uses the returned widget without checking for
  // null.
  return nullptr;
}

}  // namespace

SheetWidgets BuildSheetWidgets(std::span<const SheetControl> controls, QWidget& area,
                               SheetBlocks* blocks) {
  SheetWidgets built;
  for (const SheetControl& control : controls) {
    const QRect place = ToPixels(control.place);
    // The block, when there are blocks, becomes the Qt parent in place of the area and so owns the
    // control.
    QWidget* widget = Build(control, blocks != nullptr ? blocks->HomeOf(place) : area, built);
    widget->setObjectName(ControlName(control));
    widget->setGeometry(place);
    // The laid-out area's font is the fields' font; only other fonts are set.
    if (control.font != kFieldFont) {
      widget->setFont(JapaneseFont(control.font));
    }
  }
  // Closed once, after the last control has asked for its home and been placed.
  if (blocks != nullptr) blocks->Close();
  return built;
}

}  // namespace ui
