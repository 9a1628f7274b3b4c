/*
 * Reads and writes the plan's texts directly in the window's widgets, converting between Qt
 * strings and UTF-8 on each call.
 */
#include "ui/main_window/window_plan_sheet.h"

#include <stdexcept>

#include "ui/widgets/box_label.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/text_conversion.h"

namespace ui {
namespace {

// The control of a field; an index that has no field is rejected.
template <typename Controls>
auto* FieldAt(const Controls& controls, int index) {
  // Two checks: at() throws for an index outside the array, and the null test for a gap within it,
  // such as result 0.
  auto* control = controls.at(static_cast<std::size_t>(index));
  if (control == nullptr) throw std::out_of_range("no field at index " + std::to_string(index));
  return control;
}

}  // namespace

// Only references are kept, so both arrays must outlive this object.
WindowPlanSheet::WindowPlanSheet(const Inputs& inputs, const Results& results)
    : inputs_(inputs), results_(results) {}

std::string WindowPlanSheet::InputText(int index) const {
  return ToUtf8(FieldAt(inputs_, index)->text());
}

std::string WindowPlanSheet::ResultText(int index) const {
  return ToUtf8(FieldAt(results_, index)->text());
}

void WindowPlanSheet::SetResultText(int index, std::string_view text) {
  FieldAt(results_, index)->setText(ToQString(text));
}

}  // namespace ui
