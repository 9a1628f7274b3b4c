#pragma once

#include <span>

#include "ui/main_window/window_plan_sheet.h"
#include "ui/widgets/form_layout.h"

class QWidget;

namespace ui {

class CalculateButton;

// The controls of a sheet description, built in the laid-out area: each at
// its place in its font and colours, named by its reference, with its
// caption or note. The window connects them to the calculation.
struct SheetWidgets {
  WindowPlanSheet::Inputs inputs{};
  WindowPlanSheet::Results results{};
  CalculateButton* button = nullptr;
};

class SheetBlocks;

// With blocks, each control is built in the block around its place.
SheetWidgets BuildSheetWidgets(std::span<const SheetControl> controls, QWidget& area,
                               SheetBlocks* blocks = nullptr);

}  // namespace ui
