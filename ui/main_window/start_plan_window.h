#pragma once

#include <memory>

#include "ui/main_window/form1.h"

namespace ui {

// The program's start: names the application for the desktop, then creates
// the plan window and shows it maximized. The program and the start-up
// benchmark both start this way.
std::unique_ptr<Form1> StartPlanWindow();

}  // namespace ui
