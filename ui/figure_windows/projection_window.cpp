/*
 * Turns the plan's completed sheet and the user's assumption texts into a projection, shown as
 * summary boxes, a table of years and a chart. Edits in the fields and assumptions set from
 * outside both end in Recalculate, which reads the stored texts, passes a successful projection to
 * Show and reports the outcome to the base class through Showing. Show fills the table and boxes
 * at once but only prepares the chart's data. The chart receives that data in SetColours, together
 * with colours that depend on whether the figures are greyed.
 */
#include "ui/figure_windows/projection_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/further_inputs.h"
#include "ui/figure_windows/figure_table_model.h"
#include "ui/figure_windows/projection_chart_library.h"
#include "ui/widgets/chart_axis.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/text_conversion.h"
#include "wording/plan_figures.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

// The assumptions stand in rows of this many fields.
constexpr int kFieldsPerRow = 4;
// The table shows this many years at once, and scrolls to the rest.
constexpr int kVisibleYears = 12;

// An absent year stays absent instead of becoming 0, so the caption function can word it as such.
std::optional<double> Year(std::optional<int> year) {
  return year ? std::optional<double>(*year) : std::nullopt;
}

// Follows the order of kAssumptions, so the position of a field is its position here.
std::array<DescribedField, plan::kAssumptions.size()> AssumptionFields() {
  std::array<DescribedField, plan::kAssumptions.size()> described{};
  for (std::size_t i = 0; i < described.size(); ++i)
    described[i] = DescribedFurtherInput(plan::FurtherInputPosition(plan::kAssumptions[i]));
  return described;
}

// Same column order as the cells Show builds for each row; both walk kProjectionColumns, which
// keeps headers over their figures.
QStringList ColumnCaptions() {
  QStringList captions;
  for (const plan::ProjectionColumn column : plan::kProjectionColumns)
    captions.append(ToQString(plan::ProjectionColumnCaption(column)));
  return captions;
}

}  // namespace

ProjectionWindow::ProjectionWindow(QWidget* main_window)
    : PlanFigureWindow(main_window, "Projection", plan::kProjectionTitle,
                       {plan::kProjectionNoPlanNote, plan::kProjectionInputsChangedNote,
                        plan::kProjectionFailedNote, plan::kProjectionRefusedNote,
                        plan::kProjectionTableName, plan::kProjectionTableDescription}) {
  fields_ = AddInputs(plan::kProjectionAssumptionsHeading, AssumptionFields(), kFieldsPerRow);
  // Filled before the connection below exists, so the starting texts cannot come back as an edit
  // by the user.
  fields_->SetTexts(assumptions_);
  connect(fields_, &InputFieldsBox::Edited, this, [this](std::size_t i, const QString& text) {
    // The text is stored as typed, readable or not, and ProjectPlan judges it. It must be stored
    // before Recalculate, which reads assumptions_ and not the fields. The signal goes last, when
    // the window already reflects the edit.
    assumptions_[i] = ToUtf8(text);
    Recalculate();
    emit AssumptionsEdited(assumptions_);
  });
  AddStatus();

  auto* summary = new QGroupBox(ToQString(plan::kProjectionSummaryHeading), Contents());
  auto* line = new QHBoxLayout(summary);
  // An empty projection is enough here, as only the captions and keys are used. Show later fills
  // the boxes by the same positions.
  const auto summary_years = plan::ProjectionSummary(plan::Projection{});
  for (std::size_t i = 0; i < summary_years.size(); ++i) {
    QLabel* caption = nullptr;
    summary_[i] = AddFigure(summary_years[i].caption, summary_years[i].key, summary, caption);
    line->addWidget(caption);
    line->addWidget(summary_[i]);
    line->addSpacing(12);
  }
  line->addStretch(1);
  Column()->addWidget(summary);
  leaves_out_ = PlainCaption(plan::kProjectionLeavesOutNote, Contents());
  leaves_out_->setObjectName("ProjectionLeavesOut");
  leaves_out_->hide();
  Column()->addWidget(leaves_out_);

  AddTable(ColumnCaptions(), kVisibleYears);

  chart_ = AddChart(NewProjectionChart(Contents()), plan::kProjectionChartName);
  // These names are set once; neither ClearFigures nor Show touches them.
  chart_data_.bars_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::AfterTaxCashFlow));
  chart_data_.negative_bars_name = ToQString(plan::kProjectionNegativeBars);
  chart_data_.cumulative_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::Cumulative));
  chart_data_.balance_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::LoanBalance));
  chart_data_.amount_axis = ToQString(plan::kProjectionAmountAxis);
  chart_data_.balance_axis = ToQString(plan::kProjectionBalanceAxis);
  chart_data_.year_axis = ToQString(plan::kProjectionYearAxis);

  Finish();
  Recalculate();
}

// Leaves the axis ranges as they were, since Show computes them anew with the next projection. An
// index of -1 means no dead cross, as in Show.
void ProjectionWindow::ClearFigures() {
  for (FigureBox* box : summary_) box->SetFigureText({}, {});
  leaves_out_->hide();
  chart_data_.years.clear();
  chart_data_.after_tax_cash_flow.clear();
  chart_data_.cumulative.clear();
  chart_data_.loan_balance.clear();
  chart_data_.dead_cross_index = -1;
  chart_data_.dead_cross_mark.clear();
  chart_description_.clear();
}

void ProjectionWindow::SetAssumptions(const plan::AssumptionTexts& assumptions) {
  assumptions_ = assumptions;
  fields_->SetTexts(assumptions_);
  Recalculate();
}

// Without a sheet there is neither a projection nor a message. When the projection stops, Show is
// not called, so the earlier figures stay in place for the base to grey.
void ProjectionWindow::Recalculate() {
  std::optional<plan::ProjectionFailure> failure;
  bool shown = false;
  if (Sheet() != nullptr) {
    const plan::ProjectionOutcome outcome = plan::ProjectPlan(*Sheet(), assumptions_);
    if (const auto* stop = std::get_if<plan::ProjectionFailure>(&outcome)) {
      failure = *stop;
    } else {
      Show(std::get<plan::Projection>(outcome));
      shown = true;
    }
  }
  std::optional<std::size_t> refused;
  // Only these two stops are the fault of one field; any other gives a message with no field
  // marked.
  if (failure && (failure->stop == plan::ProjectionStop::kAssumptionNotANumber ||
                  failure->stop == plan::ProjectionStop::kAssumptionOutOfRange)) {
    refused = plan::AssumptionPosition(failure->assumption);
  }
  // Reading the sheet for the message needs no null check: failure is set only where a sheet was
  // found.
  Showing(shown,
          failure ? ToQString(plan::ProjectionFailureMessage(*failure, *Sheet(), assumptions_))
                  : QString(),
          refused);
}

void ProjectionWindow::Show(const plan::Projection& projection) {
  QStringList rows;
  QList<QStringList> figures;
  for (std::size_t t = 0; t < projection.years.size(); ++t) {
    // Rows count from 0 and years from 1, so t = 0 is captioned as year 1.
    rows.append(ToQString(plan::ProjectionYearCaption(static_cast<double>(t + 1))));
    QStringList shown;
    for (const plan::ProjectionColumn column : plan::kProjectionColumns)
      shown.append(ToQString(plan::ProjectionFigureShown(column, projection.years[t][column])));
    figures.append(shown);
  }
  Model().SetFigures(rows, figures);
  const auto summary = plan::ProjectionSummary(projection);
  for (std::size_t i = 0; i < summary_.size(); ++i) {
    summary_[i]->SetFigureText(ToQString(summary[i].shown), {});
  }
  leaves_out_->setVisible(projection.leaves_out_repairs_or_tax);
  const std::string dead_cross = plan::ProjectionYearCaption(Year(projection.dead_cross_year));

  // The lists are appended to below; without clearing, a second 30-year projection would leave 60
  // points.
  chart_data_.years.clear();
  chart_data_.after_tax_cash_flow.clear();
  chart_data_.cumulative.clear();
  chart_data_.loan_balance.clear();
  for (std::size_t t = 0; t < projection.years.size(); ++t) {
    const plan::ProjectionYear& year = projection.years[t];
    chart_data_.years.append(ToQString(plan::ProjectionYearText(static_cast<double>(t + 1))));
    chart_data_.after_tax_cash_flow.append(year[plan::ProjectionColumn::AfterTaxCashFlow]);
    chart_data_.cumulative.append(year[plan::ProjectionColumn::Cumulative]);
    chart_data_.loan_balance.append(year[plan::ProjectionColumn::LoanBalance]);
  }
  // The amounts' scale and the balance's as the page draws them: zeros on
  // one line, each fitted to its own figures.
  double least = 0;
  // Starting from 0 keeps zero within the range even when all amounts have one sign. Amounts of
  // -50, 120 and 70 give least = -50 and most = 120; 20 and 40 give 0 and 40.
  double most = 0;
  double most_owed = 0;
  for (const plan::ProjectionYear& year : projection.years) {
    for (const double value : {year[plan::ProjectionColumn::AfterTaxCashFlow],
                               year[plan::ProjectionColumn::Cumulative]}) {
      // One infinite amount would make the scale useless for the other years. It is left out of
      // the range only; the chart's lists still hold it.
      if (!std::isfinite(value)) continue;
      least = std::min(least, value);
      most = std::max(most, value);
    }
    const double owed = year[plan::ProjectionColumn::LoanBalance];
    if (std::isfinite(owed)) most_owed = std::max(most_owed, owed);
  }
  const AlignedAxes axes = AlignAxes(least, most, 0, most_owed, kMostAxisSteps);
  chart_data_.amount_low = axes.left.low;
  chart_data_.amount_high = axes.left.high;
  chart_data_.balance_low = axes.right.low;
  chart_data_.balance_high = axes.right.high;
  // One step count serves both scales, taken from the left one.
  chart_data_.axis_steps = axes.left.Steps();
  // From a year counted from 1 to an index into the lists: year 12 is index 11.
  chart_data_.dead_cross_index = projection.dead_cross_year ? *projection.dead_cross_year - 1 : -1;
  chart_data_.dead_cross_mark = ToQString(plan::DeadCrossMark(dead_cross));
  // Kept without the reason for greying, which SetColours puts in front, because that reason can
  // change while the projection stays the same.
  chart_description_ = ToQString(
      plan::ProjectionChartDescription(static_cast<int>(projection.years.size()), dead_cross));
}

void ProjectionWindow::SetColours() {
  // Comes before the null check so that the boxes and the table are coloured even when no chart
  // could be loaded.
  const Colours colours = PaintFigures(summary_);
  if (chart_ == nullptr) return;
  ProjectionChartData& data = chart_data_;
  const ChartColours chart = ChartColoursFor(Look(), palette());
  data.ground = {chart.plot, chart.text, chart.grid};
  if (Greyed()) {
    data.positive_colour = data.cumulative_colour = data.balance_colour = data.mark_colour =
        colours.figure.stale_text;
    // Greyed bars share one colour, so the negative ones are made lighter (brightness times 1.5)
    // to stay distinguishable.
    data.negative_colour = colours.figure.stale_text.lighter(150);
  } else {
    data.positive_colour = chart.positive_bars;
    data.negative_colour = chart.negative_bars;
    data.cumulative_colour = chart.cumulative;
    data.balance_colour = chart.balance;
    data.mark_colour = chart.mark;
  }
  data.focus_colour = FocusRingOn(chart.plot, palette());
  // The one place where chart_data_ reaches the chart; a change made to it elsewhere is not seen
  // until this runs.
  chart_->Show(data);
  chart_->Widget()->setAccessibleDescription(WhyGreyed() + chart_description_);
}

}  // namespace ui
