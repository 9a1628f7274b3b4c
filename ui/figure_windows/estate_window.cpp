/*
 * Turns the sheet and two sets of texts, the estate inputs and the assumptions, into the figures,
 * table and chart of the inheritance tax estimate. Whatever changes one of those texts stores it
 * first and then calls Recalculate, which projects the plan, estimates from the projection and
 * hands the outcome to the base through Showing. Show writes the figure boxes and the table
 * directly, but for the chart it only fills chart_data_ and chart_description_. SetColours adds
 * the colours to these and passes them on, so it is the one place where the chart is given
 * anything to draw.
 */
#include "ui/figure_windows/estate_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/further_inputs.h"
#include "ui/figure_windows/figure_table_model.h"
#include "ui/figure_windows/projection_chart_library.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/text_conversion.h"
#include "wording/estate_text.h"
#include "wording/estate_window_text.h"
#include "wording/plan_figures.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

// The inputs stand in rows of this many fields (their captions are long).
constexpr int kFieldsPerRow = 3;
// The table shows this many times at once (completion and every fifth
// year of 35), and scrolls to the rest of a longer projection.
constexpr int kVisibleYears = 8;

// Field i describes input i of kEstateInputs. The constructor relies on that order, as it writes
// an edited text to inputs_ at the index the field reports.
std::array<DescribedField, plan::kEstateInputs.size()> EstateFields() {
  std::array<DescribedField, plan::kEstateInputs.size()> described{};
  for (std::size_t i = 0; i < described.size(); ++i)
    described[i] = DescribedFurtherInput(plan::FurtherInputPosition(plan::kEstateInputs[i]));
  return described;
}

// The table's columns: the estate with the building and what it is made
// of that year, the tax without it (the same in every row, beside the tax
// with it) and what building saves, of the total and of what the heirs
// pay.
constexpr std::array<std::string_view, 10> kColumns{
    plan::kCashCaption,          plan::kDebtCaption,       plan::kReliefCaption,
    plan::kBuildingValueCaption, plan::kEstateWithCaption, plan::kTaxWithCaption,
    plan::kTaxWithoutCaption,    plan::kTaxSavedCaption,   plan::kPayableWithCaption,
    plan::kPayableSavedCaption,
};
// The columns of the differences, which a negative figure explains.
constexpr std::array<std::size_t, 2> kDifferenceColumns{7, 9};

// The figures above the table, each with its name for the tests and the
// plan-calc key it goes by.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kValues{{
    {plan::kLandValueLetCaption, "LandValueLet"},
    {plan::kBuildingValueLetCaption, "BuildingValueLet"},
    {plan::kEstateWithoutCaption, "EstateWithout"},
    {plan::kTaxWithoutCaption, "TaxWithout"},
    {plan::kPayableWithoutCaption, "PayableWithout"},
}};

// Keeps the order of kColumns, which is also the order Show lists the cells of a row in; a column
// added or moved has to change in both, and the indices in kDifferenceColumns with it.
QStringList ColumnCaptions() {
  QStringList captions;
  for (const std::string_view caption : kColumns) captions.append(ToQString(caption));
  return captions;
}

}  // namespace

// Builds the parts in the order they stand in the window. Recalculate comes last because Show and
// ClearFigures use the figure boxes and the note below the table without checking that they exist.
EstateWindow::EstateWindow(QWidget* main_window)
    : PlanFigureWindow(
          main_window, "Estate", plan::kEstateTitle,
          {plan::kEstateNoPlanNote, plan::kEstateInputsChangedNote, plan::kEstateFailedNote,
           plan::kEstateRefusedNote, plan::kEstateTableName, plan::kEstateTableDescription}) {
  fields_ = AddInputs(plan::kEstateInputsHeading, EstateFields(), kFieldsPerRow);
  fields_->SetTexts(inputs_);
  // The text is stored before the estimate, which reads inputs_, and the signal goes out last, so
  // whoever receives it finds the window already recalculated.
  connect(fields_, &InputFieldsBox::Edited, this, [this](std::size_t i, const QString& text) {
    inputs_[i] = ToUtf8(text);
    Recalculate();
    emit InputsEdited(inputs_);
  });
  AddStatus();

  auto* values = new QGroupBox(ToQString(plan::kEstateValuesHeading), Contents());
  auto* grid = new QGridLayout(values);
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    QLabel* caption = nullptr;
    values_[i] = AddFigure(kValues[i].first, kValues[i].second, values, caption);
    // Two figures to a row, each taking a caption column and a value column: figure 3 goes to row
    // 1, columns 2 and 3; figure 4 stands alone in row 2, columns 0 and 1.
    const int row = static_cast<int>(i) / 2;
    const int at = static_cast<int>(i) % 2 * 2;
    grid->addWidget(caption, row, at);
    grid->addWidget(values_[i], row, at + 1);
  }
  // The empty fifth column takes the spare width, so captions and values stay together at the
  // left.
  grid->setColumnStretch(4, 1);
  Column()->addWidget(values);

  AddTable(ColumnCaptions(), kVisibleYears);
  // Why building costs in the years it does, below the table it explains.
  negative_note_ = PlainCaption({}, Contents());
  negative_note_->setObjectName("EstateNegativeNote");
  negative_note_->setWordWrap(true);
  negative_note_->hide();
  Column()->addWidget(negative_note_);

  chart_ = AddChart(NewEstateChart(Contents()), plan::kEstateChartName);
  // The names and axis captions are set only here; ClearFigures and Show replace just the figures
  // in chart_data_ and leave these standing.
  chart_data_.with_name = ToQString(plan::kTaxWithCaption);
  chart_data_.without_name = ToQString(plan::kTaxWithoutCaption);
  chart_data_.amount_axis = ToQString(plan::kEstateAmountAxis);
  chart_data_.year_axis = ToQString(plan::kEstateYearAxis);

  // What the estimate leaves out, where whoever reads the figures reads it.
  QLabel* simplifications = PlainCaption(plan::kEstateSimplifications, Contents());
  simplifications->setObjectName("EstateSimplifications");
  simplifications->setWordWrap(true);
  Column()->addWidget(simplifications);

  Finish();
  Recalculate();
}

// Empties the years and their taxes together, as the two lists are paired by index, and drops the
// description so that it can't speak of a year no longer drawn.
void EstateWindow::ClearFigures() {
  for (FigureBox* box : values_) box->SetFigureText({}, {});
  negative_note_->hide();
  chart_data_.years.clear();
  chart_data_.tax_with.clear();
  chart_data_.tax_without = 0;
  chart_description_.clear();
}

void EstateWindow::SetInputs(const plan::EstateInputTexts& inputs) {
  inputs_ = inputs;
  fields_->SetTexts(inputs_);
  Recalculate();
}

void EstateWindow::SetAssumptions(const plan::AssumptionTexts& assumptions) {
  assumptions_ = assumptions;
  Recalculate();
}

// Each step runs only if the one before it succeeded, and every path ends in the one call of
// Showing. Without a sheet that call carries neither figures nor a failure text.
void EstateWindow::Recalculate() {
  QString failure;
  std::optional<std::size_t> refused;
  bool shown = false;
  if (const plan::MemoryPlanSheet* sheet = Sheet()) {
    const plan::ProjectionOutcome projection = plan::ProjectPlan(*sheet, assumptions_);
    if (const auto* stop = std::get_if<plan::ProjectionFailure>(&projection)) {
      failure = ToQString(plan::ProjectionFailureMessage(*stop, *sheet, assumptions_));
    } else {
      const plan::EstateOutcome outcome =
          plan::EstimateInheritance(*sheet, std::get<plan::Projection>(projection), inputs_);
      if (const auto* refusal = std::get_if<plan::EstateFailure>(&outcome)) {
        failure = ToQString(plan::EstateFailureMessage(*refusal, *sheet, inputs_));
        // Only these two stops are the fault of a single input, so only they name a field; after
        // any other stop, or a failed projection, refused stays empty and the message stands
        // alone.
        if (refusal->stop == plan::EstateStop::kInputNotANumber ||
            refusal->stop == plan::EstateStop::kInputOutOfRange) {
          refused = plan::EstateInputPosition(refusal->input);
        }
      } else {
        Show(std::get<plan::InheritanceEstimate>(outcome));
        shown = true;
      }
    }
  }
  Showing(shown, failure, refused);
}

// Rows, figures and notes grow by one entry per year and must stay in step, as must the years and
// taxes of the chart.
void EstateWindow::Show(const plan::InheritanceEstimate& estimate) {
  const auto shown = [](double value) { return ToQString(plan::EstateFigureShown(value)); };
  QStringList rows;
  QList<QStringList> figures;
  QList<QStringList> notes;
  chart_data_.years.clear();
  chart_data_.tax_with.clear();
  for (const plan::EstateYear& year : estimate.years) {
    rows.append(ToQString(plan::EstateYearCaption(year.year)));
    figures.append({shown(year.cash), shown(year.debt), shown(year.relief),
                    shown(year.building_value), shown(year.estate_with), shown(year.tax_with),
                    shown(estimate.tax_without), shown(year.tax_saved), shown(year.payable_with),
                    shown(year.payable_saved)});
    // A negative difference carries why, in its tooltip and description.
    QStringList row_notes;
    const QString why = ToQString(plan::EstateNegativeSavingReason(year));
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
      const bool difference =
          std::ranges::find(kDifferenceColumns, column) != kDifferenceColumns.end();
      // The sign is read from the text as shown, not from the number, so a reason appears only
      // where the reader sees a minus. It depends on EstateFigureShown putting a plain '-' first.
      const bool negative = figures.back()[static_cast<qsizetype>(column)].startsWith('-');
      // Every cell gets an entry, mostly an empty one, to keep notes aligned with columns: a
      // negative tax saved (column 7) carries the reason, a negative cell in column 0 doesn't.
      row_notes.append(difference && negative ? why : QString());
    }
    notes.append(row_notes);
    chart_data_.years.append(year.year);
    chart_data_.tax_with.append(year.tax_with);
  }
  Model().SetFigures(rows, figures, notes);
  const QString negative_note = ToQString(plan::EstateNegativeSavingNote(estimate));
  negative_note_->setText(negative_note);
  negative_note_->setVisible(!negative_note.isEmpty());
  // In the order of kValues, since values_ was filled from it; the two lists have to change
  // together.
  const std::array<double, 5> values{estimate.land_value_let, estimate.building_value_let,
                                     estimate.estate_without, estimate.tax_without,
                                     estimate.payable_without};
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i]->SetFigureText(shown(values[i]), {});
  chart_data_.tax_without = estimate.tax_without;
  // The description names the last year, and back() may not be called on an empty list.
  chart_description_ = estimate.years.empty()
                           ? QString()
                           : ToQString(plan::EstateChartDescription(
                                 plan::EstateYearCaption(estimate.years.back().year)));
}

void EstateWindow::SetColours() {
  const Colours colours = PaintFigures(values_);
  // The chart is made late in the constructor; until then there are only figure boxes to paint.
  if (chart_ == nullptr) return;
  const ChartColours chart = ChartColoursFor(Look(), palette());
  chart_data_.ground = {chart.plot, chart.text, chart.grid};
  // Greyed figures give both lines the same stale colour, so neither looks current.
  if (Greyed()) {
    chart_data_.with_colour = chart_data_.without_colour = colours.figure.stale_text;
  } else {
    chart_data_.with_colour = chart.tax_with;
    chart_data_.without_colour = chart.tax_without;
  }
  chart_data_.focus_colour = FocusRingOn(chart.plot, palette());
  chart_->Show(chart_data_);
  // The reason for the greying comes before the description, so a screen reader says it first.
  chart_->Widget()->setAccessibleDescription(WhyGreyed() + chart_description_);
}

}  // namespace ui
