/*
 * Gives the window's fields by index as UTF-8 text: inputs are only read, results are read and
 * written.
 */
#include "window_plan_sheet.h"

namespace ui {

WindowPlanSheet::WindowPlanSheet(const Inputs& inputs, const Results& results)
    : inputs_(inputs), results_(results) {}

std::string WindowPlanSheet::InputText(int index) const {
  return inputs_.at(index)->text().toStdString();
}

std::string WindowPlanSheet::ResultText(int index) const {
  return results_.at(index)->text().toStdString();
}

void WindowPlanSheet::SetResultText(int index, std::string_view text) {
  // A string_view need not end in NUL, so its length is passed along.
  results_.at(index)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace ui
