#pragma once

#include <QString>

#include "calc/further_inputs.h"
#include "calc/plan_sheet.h"
#include "ui/main_window/calculation_outcome.h"
#include "wording/comparison_text.h"

class QWidget;

namespace ui {

class ComparisonWindow;
class Form1;

// A plan window's plan as a column of 「計画の比較」: headed by its 物件名,
// else its file's name, else 「名称未設定」; its inputs as typed; its
// figures and completed sheet only while they are the plan of the inputs
// as they are, otherwise why not (the failure, the changed inputs, or no
// calculation yet), so that the comparison never shows an old figure.
plan::ComparedPlan ComparedPlanOf(const QString& plan_name, const QString& file_path,
                                  const plan::FurtherInputs& further, const plan::PlanSheet& sheet,
                                  const CalculationOutcome& outcome);

// Opens the program's one window 「計画の比較」 from a plan window, made the
// first time with the plans of every open window; later it is brought to
// the front, with the plan of the window it is opened from back in it if
// the user had removed its column.
void ShowPlanComparison(QWidget& from);

// While the comparison exists, plan windows join it as they open and
// follow it as they calculate, and leave it as they go.
void JoinPlanComparison(Form1& window);
void LeavePlanComparison(Form1& window);

// The comparison window, once made; none before.
ComparisonWindow* PlanComparison();

}  // namespace ui
