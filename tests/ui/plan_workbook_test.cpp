// The plan as an Excel workbook, read back by the tools people open it
// with (workbook_reading): openpyxl for the cells' values, number formats,
// fills and comments, LibreOffice for what a spreadsheet shows in each cell.

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/further_inputs.h"
#include "calc/memory_plan_sheet.h"
#include "tiny_file_system.h"
#include "ui/outputs/plan_workbook.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/estate_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/save_failure.h"
#include "wording/workbook_text.h"
#include "workbook_reading.h"
#include "worked_example.h"

namespace ui {
namespace {

using namespace testing;

using plan::testing::WorkedExampleSheet;

const QDate kPrintDate(2026, 12, 20);

// A field of the window at its place: the swatch of the legend is the one
// filled box that is no field.
struct PlacedField {
  TwipRect place;
  std::optional<plan::FieldRef> field;
  FixedColours colours;
};

// The filled boxes of the window in reading order, top to bottom and left
// to right; the grid of the worksheet keeps that order.
std::vector<PlacedField> FilledBoxesInReadingOrder() {
  std::vector<PlacedField> boxes;
  for (const SheetControl& control : SheetControls()) {
    if (control.kind == ControlKind::InputField) {
      boxes.push_back({control.place, plan::FieldRef{plan::FieldArray::Text1, control.index},
                       *control.colours});
    } else if (control.kind == ControlKind::ResultField) {
      boxes.push_back(
          {control.place, plan::FieldRef{plan::FieldArray::Lbl, control.index}, *control.colours});
    } else if (control.kind == ControlKind::Swatch && control.on_page) {
      boxes.push_back({control.place, std::nullopt, *control.colours});
    }
  }
  std::sort(boxes.begin(), boxes.end(), [](const PlacedField& a, const PlacedField& b) {
    return std::pair(a.place.top, a.place.left) < std::pair(b.place.top, b.place.left);
  });
  return boxes;
}

std::vector<Cell> FilledCellsInReadingOrder(const Worksheet& sheet) {
  std::vector<Cell> cells;
  for (const Cell& cell : sheet.cells) {
    if (!cell.fill.isEmpty()) cells.push_back(cell);
  }
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
  });
  return cells;
}

QString Hex(const QColor& colour) { return colour.name().mid(1).toUpper(); }

// The cell to the right of a caption.
const Cell* RightOf(const Worksheet& sheet, std::string_view caption, int columns = 1) {
  const Cell* found = FindText(sheet, ToQString(caption));
  return found != nullptr ? CellAt(sheet, found->row, found->column + columns) : nullptr;
}

// The worked example, calculated, with the details of a completed plan:
// its figures, its completed sheet and the plan's further inputs.
PageDetails CompletedDetails(const plan::MemoryPlanSheet& sheet,
                             const plan::FurtherInputs& further = {}) {
  return {.printed_on = kPrintDate,
          .plan_complete = true,
          .figures = plan::FiguresOfCompletedPlan(sheet),
          .completed_sheet = sheet,
          .further_inputs = further};
}

class PlanWorkbookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }

  // Every field at its place in reading order, a number cell of the text's
  // value in the field's colours, and shown by LibreOffice as the window
  // shows it; the captions and the unit note beside them.
  void workedExampleReadsBackAsThePlan() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    // A rate with all the digits a general text keeps.
    sheet.SetInputText(26, "4.16666666666667");
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("worked.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, {kPrintDate, true}), QString());

    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QVERIFY(!sheets.empty());
    QCOMPARE(sheets[0].name, QString("計画表"));
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QVERIFY(!shown.empty());

    const std::vector<PlacedField> boxes = FilledBoxesInReadingOrder();
    const std::vector<Cell> cells = FilledCellsInReadingOrder(sheets[0]);
    QCOMPARE(cells.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Cell& cell = cells[i];
      if (!boxes[i].field) {
        QCOMPARE(cell.fill, Hex(kInputBackground));
        QCOMPARE(cell.type, QString());
        continue;
      }
      const plan::FieldRef field = *boxes[i].field;
      const QString text = ToQString(plan::FieldText(sheet, field));
      const QString name = ToQString(plan::FieldName(field));
      QVERIFY2(cell.type == "number", qPrintable(name));
      QVERIFY2(cell.comment.isEmpty(), qPrintable(name));
      QCOMPARE(cell.value.toDouble(), text.toDouble());
      QCOMPARE(Shown(shown[0], cell), text);
      // A long figure is made smaller to fit, never cut or shown as 「###」.
      QVERIFY2(cell.shrink, qPrintable(name));
      QCOMPARE(cell.fill, Hex(boxes[i].colours.background));
      QCOMPARE(cell.font, Hex(boxes[i].colours.text));
    }
    // The forms of the worked example: a pattern text keeps its point, a
    // general text its digits.
    const auto format_of = [&](int result) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].field == plan::FieldRef{plan::FieldArray::Lbl, result}) {
          return cells[i].format;
        }
      }
      return QString();
    };
    QCOMPARE(format_of(15), QString("0\\."));  // 「20.」
    QCOMPARE(format_of(61), QString("0\\."));  // 「12174.」
    QCOMPARE(format_of(1), QString("0"));      // 「5800」
    const auto rate = std::find_if(cells.begin(), cells.end(), [](const Cell& cell) {
      return cell.value.toDouble() == 4.16666666666667;
    });
    QVERIFY(rate != cells.end());
    QCOMPARE(rate->format, QString("0.00000000000000"));

    // Captions beside their fields, the unit note, the header.
    for (const auto& [caption, input] : {std::pair(10, 1), std::pair(17, 8), std::pair(13, 26)}) {
      const Cell* label =
          FindText(sheets[0], ToQString(plan::CaptionText({plan::CaptionArray::Label1, caption})));
      QVERIFY(label != nullptr);
      QVERIFY(label->shrink);
      const auto field = std::find_if(cells.begin(), cells.end(), [&](const Cell& cell) {
        return cell.row == label->row && cell.column > label->column;
      });
      QVERIFY(field != cells.end());
      QCOMPARE(Shown(shown[0], *field), ToQString(sheet.InputText(input)));
    }
    QVERIFY(FindText(sheets[0], ToQString(plan::CaptionText({plan::CaptionArray::Label1, 41}))));
    QVERIFY(FindText(sheets[0], "2026年12月20日"));
    QVERIFY(!FindText(sheets[0], ToQString(plan::kIncompletePlanMark)));
    // The six separator lines are borders.
    QVERIFY(std::count_if(sheets[0].cells.begin(), sheets[0].cells.end(), [](const Cell& cell) {
              return cell.top_border && cell.fill.isEmpty();
            }) >= 6);
  }

  // What a spreadsheet cannot show as typed is the value, with the text as
  // the cell's comment; what is no number is a string; a plan that did not
  // complete carries its mark.
  void textsASpreadsheetCannotShowAreKept() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    sheet.SetInputText(1, "５０００");
    sheet.SetInputText(2, "1,500");
    sheet.SetInputText(27, "=30");
    QVERIFY(plan::CalculatePlan(sheet).has_value());
    const QString path = folder_.filePath("typed.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, {kPrintDate, false}), QString());

    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QVERIFY(!sheets.empty());
    const std::vector<Cell> cells = FilledCellsInReadingOrder(sheets[0]);
    const auto commented = [&](const QString& typed) {
      return std::find_if(cells.begin(), cells.end(),
                          [&](const Cell& cell) { return cell.comment.contains(typed); });
    };
    // 「建築費」 and its copy 「建物（６０％）」.
    QCOMPARE(std::count_if(cells.begin(), cells.end(),
                           [](const Cell& cell) { return cell.comment.contains("５０００"); }),
             2);
    QCOMPARE(commented("５０００")->value.toDouble(), 5000.0);
    QCOMPARE(commented("５０００")->type, QString("number"));
    QCOMPARE(commented("1,500")->value.toDouble(), 1500.0);
    const auto formula = std::find_if(cells.begin(), cells.end(), [](const Cell& cell) {
      return cell.type == "text" && cell.value.toString() == "=30";
    });
    QVERIFY(formula != cells.end());
    QVERIFY(FindText(sheets[0], ToQString(plan::kIncompletePlanMark)));
  }

  // The second worksheet: each figure a cell that LibreOffice shows as the
  // window does, a percentage a number with 「%」 in its format; the stress
  // table with negative values in red and a failed plan's reason in its
  // cell's comment.
  void figuresReadBackOnTheSecondWorksheet() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    sheet.SetInputText(26, "-1");  // the rise of 1 point makes a rate of zero
    QVERIFY(!plan::CalculatePlan(sheet));
    const plan::PlanFigures figures = plan::FiguresOfCompletedPlan(sheet);
    const QString path = folder_.filePath("figures.xlsx");
    QCOMPARE(
        SavePlanWorkbook(path, sheet,
                         {.printed_on = kPrintDate, .plan_complete = true, .figures = figures}),
        QString());

    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    QCOMPARE(sheets[1].name, QString("投資指標"));
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QCOMPARE(shown.size(), std::size_t{4});
    const auto at = [&](int row, int column) -> const Cell* {
      for (const Cell& cell : sheets[1].cells) {
        if (cell.row == row && cell.column == column) return &cell;
      }
      return nullptr;
    };
    for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
      const Cell* caption =
          FindText(sheets[1], ToQString(plan::IndicatorCaption(plan::kIndicators[i])));
      QVERIFY(caption != nullptr);
      const Cell* value = at(caption->row, caption->column + 1);
      QVERIFY(value != nullptr);
      QVERIFY(figures.indicator_texts[i].has_value());
      QCOMPARE(Shown(shown[1], *value), ToQString(*figures.indicator_texts[i]));
      QCOMPARE(value->type, QString("number"));
    }
    // A percentage is the fraction it stands for, as a spreadsheet's own.
    const Cell* gross = at(FindText(sheets[1], "表面利回り")->row, 2);
    QCOMPARE(gross->format, QString("0.00%"));
    const QString gross_text = ToQString(figures.indicator_texts[0].value_or(""));
    QVERIFY(gross_text.endsWith('%'));
    QCOMPARE(gross->value.toDouble(), gross_text.chopped(1).toDouble() / 100);
    QVERIFY(gross->value.toDouble() > 0 && gross->value.toDouble() < 1);

    int failed = 0;
    for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
      const plan::StressCell& stress = figures.stress_cells[i];
      const Cell* row =
          FindText(sheets[1], ToQString(plan::StressOccupancyCaption(stress.occupancy)));
      QVERIFY(row != nullptr);
      const int column = row->column + 1 + static_cast<int>(i % plan::kStressRateRises.size());
      const Cell* cell = at(row->row, column);
      QVERIFY(cell != nullptr);
      if (stress.failure) {
        ++failed;
        QCOMPARE(Shown(shown[1], *cell), QString("—"));
        QCOMPARE(cell->type, QString("text"));
        QVERIFY2(cell->comment.contains("計算できません"), qPrintable(cell->comment));
      } else {
        QCOMPARE(Shown(shown[1], *cell), ToQString(stress.text.value_or("")));
        QVERIFY2(cell->format.contains(";[Red]\\-"), qPrintable(cell->format));
      }
    }
    QCOMPARE(failed, static_cast<int>(plan::kStressOccupancies.size()));
  }

  // 「長期収支」: the assumptions as typed, the summary, each figure of the
  // table a number cell of the value its text shows in a one-decimal
  // format, read back so by LibreOffice, and native charts whose series
  // are the table's own cells.
  void projectionReadsBackOnTheThirdWorksheet() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("projection.xlsx");
    // A file from before's assumptions, which the golden table follows.
    plan::FurtherInputs further;
    further.assumptions = plan::testing::OlderFileAssumptionTexts();
    QCOMPARE(SavePlanWorkbook(path, sheet, CompletedDetails(sheet, further)), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    const Worksheet& projection = sheets[2];
    QCOMPARE(projection.name, QString("長期収支"));
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QCOMPARE(shown.size(), std::size_t{4});

    const Cell* years = RightOf(projection, plan::AssumptionCaption(plan::Assumption::Years));
    QVERIFY(years != nullptr);
    QCOMPARE(years->type, QString("number"));
    QCOMPARE(years->value.toDouble(), 35.0);
    QCOMPARE(CellAt(projection, years->row, years->column + 1)->value.toString(), QString("年"));
    QCOMPARE(RightOf(projection, plan::kLoanEndYearCaption)->value.toString(), QString("30年目"));
    QCOMPARE(RightOf(projection, plan::kDeadCrossYearCaption)->value.toString(), QString("23年目"));
    QCOMPARE(RightOf(projection, plan::kCumulativeNegativeYearCaption)->value.toString(),
             QString("—"));
    QCOMPARE(RightOf(projection, plan::kFirstNegativeCashFlowYearCaption)->value.toString(),
             QString("—"));
    // A choice is its number, its word beside it.
    const Cell* method = RightOf(projection, plan::AssumptionCaption(plan::Assumption::TaxMethod));
    QVERIFY(method != nullptr);
    QCOMPARE(method->value.toDouble(), 0.0);
    QCOMPARE(CellAt(projection, method->row, method->column + 1)->value.toString(),
             QString("一定"));

    const Cell* heading = FindText(projection, ToQString(plan::kProjectionYearHeading));
    QVERIFY(heading != nullptr);
    const int first_year_row = heading->row + 1;
    for (const int year : {1, 23, 35}) {
      const int row = first_year_row + year - 1;
      QCOMPARE(CellAt(projection, row, heading->column)->value.toDouble(),
               static_cast<double>(year));
      for (std::size_t i = 0; i < plan::kProjectionColumns.size(); ++i) {
        const QString caption =
            ToQString(plan::ProjectionColumnCaption(plan::kProjectionColumns[i]));
        const QString where = QString("%1年目 %2").arg(year).arg(caption);
        const Cell* header =
            CellAt(projection, heading->row, heading->column + 1 + static_cast<int>(i));
        QVERIFY2(header != nullptr && header->value.toString() == caption, qPrintable(where));
        const Cell* cell = CellAt(projection, row, header->column);
        QVERIFY2(cell != nullptr && cell->type == "number", qPrintable(where));
        const QString golden = ToQString(
            plan::testing::kWorkedExampleProjection[static_cast<std::size_t>(year - 1)][i]);
        QCOMPARE(cell->value.toDouble(), golden.toDouble());
        QVERIFY2(cell->format.section(';', 0, 0) == "0.0", qPrintable(cell->format));
        QCOMPARE(Shown(shown[2], *cell), golden);
      }
    }
    QVERIFY(!CellAt(projection, first_year_row + 35, heading->column));

    // The cash flow as columns, the cumulative and the loan balance as
    // lines, each series named by its heading over the years.
    QCOMPARE(projection.charts.size(), std::size_t{2});
    const auto column_of = [&](plan::ProjectionColumn column) {
      return heading->column + 1 + static_cast<int>(column);
    };
    const auto series_of = [&](plan::ProjectionColumn column) {
      const int letter = column_of(column);
      return std::array<QString, 3>{
          RangeReference(projection.name, letter, heading->row, heading->row).section(':', 0, 0),
          RangeReference(projection.name, heading->column, first_year_row, first_year_row + 34),
          RangeReference(projection.name, letter, first_year_row, first_year_row + 34)};
    };
    const Chart& columns = projection.charts[0];
    QCOMPARE(columns.kind, QString("barChart"));
    QCOMPARE(columns.title, ToQString(plan::kAfterTaxCashFlowChartTitle));
    QVERIFY(columns.legend);
    QCOMPARE(SeriesReferences(columns),
             (std::vector{series_of(plan::ProjectionColumn::AfterTaxCashFlow)}));
    // The years at the foot of the plot, below the negative bars.
    QCOMPARE(columns.category_labels, QString("low"));
    const Chart& lines = projection.charts[1];
    QCOMPARE(lines.kind, QString("lineChart"));
    QCOMPARE(lines.title, ToQString(plan::kBalancesChartTitle));
    QVERIFY(lines.legend);
    QCOMPARE(SeriesReferences(lines),
             (std::vector{series_of(plan::ProjectionColumn::Cumulative),
                          series_of(plan::ProjectionColumn::LoanBalance)}));
    // In the printed chart's colours, each standing out on the white plot.
    const ChartColours& paper = PaperChartColours();
    QCOMPARE(columns.series.front().colour, Hex(paper.positive_bars));
    QCOMPARE(lines.series[0].colour, Hex(paper.cumulative));
    QCOMPARE(lines.series[1].colour, Hex(paper.balance));
  }

  // 「相続税の試算」: the inputs, the values of the land and the building, the
  // figures without building and the table of the years as number cells,
  // and what the estimate leaves out.
  void estateReadsBackOnTheFourthWorksheet() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    plan::FurtherInputs further;
    // The reference's figures follow a file from before's projection.
    further.assumptions = plan::testing::OlderFileAssumptionTexts();
    further.estate[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
    const QString path = folder_.filePath("estate.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, CompletedDetails(sheet, further)), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    const Worksheet& estate = sheets[3];
    QCOMPARE(estate.name, QString("相続税の試算"));
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QCOMPARE(shown.size(), std::size_t{4});

    const Cell* other = RightOf(estate, plan::EstateInputCaption(plan::EstateInput::OtherAssets));
    QVERIFY(other != nullptr);
    QCOMPARE(other->value.toDouble(), 20000.0);
    const auto expect = [&](const Cell* cell, const QString& text) {
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->type, QString("number"));
      QCOMPARE(cell->value.toDouble(), text.toDouble());
      QVERIFY2(cell->format.section(';', 0, 0) == "0.0", qPrintable(cell->format));
      QCOMPARE(Shown(shown[3], *cell), text);
    };
    expect(RightOf(estate, plan::kLandValueLetCaption), "1968.0");
    expect(RightOf(estate, plan::kBuildingValueLetCaption), "2100.0");
    expect(RightOf(estate, plan::kEstateWithoutCaption), "23200.0");
    expect(RightOf(estate, plan::kTaxWithoutCaption), "3500.0");
    expect(RightOf(estate, plan::kPayableWithoutCaption), "1750.0");
    // 現預金, 借入残高, 特例の減額, 評価額（建物）, 評価額, 総額, 差額, 納める
    // 相続税, its 差 of a year, by its caption.
    const auto year = [&](int number, int column) {
      return RightOf(estate, plan::EstateYearCaption(number), column);
    };
    const struct {
      int year, column;
      const char* shown;
    } cells[] = {
        {0, 3, "0.0"},      {0, 4, "4640.0"},  {0, 5, "21608.0"}, {0, 6, "3102.0"},
        {0, 7, "398.0"},    {0, 8, "1551.0"},  {0, 9, "199.0"},   {10, 1, "3489.1"},
        {10, 2, "3728.2"},  {10, 4, "2100.0"}, {10, 7, "-157.2"}, {35, 7, "-3902.0"},
        {35, 9, "-1951.0"},
    };
    for (const auto& cell : cells) expect(year(cell.year, cell.column), cell.shown);
    QVERIFY2(year(10, 7)->format.contains("[Red]"), qPrintable(year(10, 7)->format));
    QVERIFY(FindText(estate, ToQString(plan::kEstateSimplifications)));
    QVERIFY(FindText(
        estate,
        ToQString(plan::EstateNegativeSavingNote(
            std::get<plan::InheritanceEstimate>(plan::EstimateInheritance(
                sheet, std::get<plan::Projection>(plan::ProjectPlan(sheet, further.assumptions)),
                further.estate))))));
  }

  // An assumption or an input of the estate that is refused stops what
  // needs it, and its worksheet gives the reason instead of the table.
  void aRefusedInputWritesItsReason() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    plan::FurtherInputs vacancy;
    vacancy.assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)] = "120";
    plan::FurtherInputs children;
    children.estate[plan::EstateInputPosition(plan::EstateInput::Children)] = "21";
    const auto projection_failure = [&](const plan::FurtherInputs& further) {
      return std::get<plan::ProjectionFailure>(plan::ProjectPlan(sheet, further.assumptions));
    };
    const QString vacancy_reason = ToQString(
        plan::ProjectionFailureMessage(projection_failure(vacancy), sheet, vacancy.assumptions));
    const plan::Projection projection =
        std::get<plan::Projection>(plan::ProjectPlan(sheet, children.assumptions));
    const QString children_reason = ToQString(
        plan::EstateFailureMessage(std::get<plan::EstateFailure>(plan::EstimateInheritance(
                                       sheet, projection, children.estate)),
                                   sheet, children.estate));
    // The refused text stands as typed among the inputs.
    struct Case {
      plan::FurtherInputs further;
      QString projection_reason;  // empty for a projection drawn up
      QString estate_reason;
      QString typed;
    };
    for (const Case& refused : {Case{vacancy, vacancy_reason, vacancy_reason, "120"},
                                Case{children, {}, children_reason, "21"}}) {
      const QString path = folder_.filePath("refused.xlsx");
      QCOMPARE(SavePlanWorkbook(path, sheet, CompletedDetails(sheet, refused.further)), QString());
      const std::vector<Worksheet> sheets = ReadWorkbook(path);
      QCOMPARE(sheets.size(), std::size_t{4});
      const Worksheet& years = sheets[2];
      const Worksheet& estate = sheets[3];
      QVERIFY(!refused.estate_reason.isEmpty());
      QVERIFY2(FindText(estate, refused.estate_reason), qPrintable(refused.estate_reason));
      QVERIFY(!FindText(estate, ToQString(plan::kLandValueLetCaption)));
      QCOMPARE(static_cast<bool>(FindText(years, ToQString(plan::kProjectionYearHeading))),
               refused.projection_reason.isEmpty());
      QCOMPARE(years.charts.size(), std::size_t{refused.projection_reason.isEmpty() ? 2u : 0u});
      if (!refused.projection_reason.isEmpty()) {
        QVERIFY(FindText(years, refused.projection_reason));
      }
      const bool typed_found =
          std::any_of(sheets.begin() + 2, sheets.end(), [&](const Worksheet& w) {
            return std::any_of(w.cells.begin(), w.cells.end(), [&](const Cell& cell) {
              return cell.type == "number" && cell.value.toDouble() == refused.typed.toDouble();
            });
          });
      QVERIFY(typed_found);
    }
  }

  // A figure without a value is the dash, as text, as the window shows it.
  void aFigureWithoutAValueIsADash() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet(plan::testing::kNoValueChanges);
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("no-value.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet,
                              {.printed_on = kPrintDate,
                               .plan_complete = true,
                               .figures = plan::FiguresOfCompletedPlan(sheet)}),
             QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    const auto right_of = [&](const Cell* cell, int columns) -> const Cell* {
      for (const Cell& other : sheets[1].cells) {
        if (other.row == cell->row && other.column == cell->column + columns) return &other;
      }
      return nullptr;
    };
    for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
      const Cell* caption =
          FindText(sheets[1], ToQString(plan::IndicatorCaption(plan::kIndicators[i])));
      QVERIFY(caption != nullptr);
      const Cell* value = right_of(caption, 1);
      QVERIFY(value != nullptr);
      const bool has_value = plan::testing::kNoValueIndicators[i].has_value();
      QCOMPARE(value->type, QString(has_value ? "number" : "text"));
      if (!has_value) QCOMPARE(value->value.toString(), QString("—"));
    }
    const Cell* row = FindText(sheets[1], "入居率 100%");
    QVERIFY(row != nullptr);
    const Cell* failed = right_of(row, 2);
    QVERIFY(failed != nullptr);
    QCOMPARE(failed->type, QString("text"));
    QCOMPARE(failed->value.toString(), QString("—"));
  }

  // A plan without figures says so on each worksheet after the sheet.
  void noFiguresWithoutACompletedPlan() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    const QString path = folder_.filePath("without.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, {kPrintDate, false}), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    for (std::size_t i = 1; i < sheets.size(); ++i) {
      QVERIFY2(FindText(sheets[i], ToQString(plan::kIncompletePlanMark)),
               qPrintable(sheets[i].name));
      QVERIFY(sheets[i].charts.empty());
    }
    QVERIFY(!FindText(sheets[1], "表面利回り"));
  }

  // The header names the plan; a plan whose inputs changed after its
  // calculation is marked on every worksheet, its stale results and its
  // figures greyed as in the window (no red for a negative figure).
  void aChangedPlanIsNamedMarkedAndGreyed() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    PageDetails details{.printed_on = kPrintDate,
                        .plan_complete = true,
                        .plan_name = "山田様 共同住宅",
                        .figures = plan::FiguresOfCompletedPlan(sheet),
                        .completed_sheet = sheet};
    details.inputs_changed = true;
    details.stale_results.set(1);
    const QString path = folder_.filePath("changed.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, details), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    QVERIFY(FindText(sheets[0], "山田様 共同住宅"));
    QVERIFY(!FindText(sheets[0], ToQString(plan::kIncompletePlanMark)));
    for (const Worksheet& worksheet : sheets) {
      QVERIFY2(FindText(worksheet, ToQString(plan::kStalePlanMark)), qPrintable(worksheet.name));
    }
    for (const Cell& cell : FilledCellsInReadingOrder(sheets[0])) {
      if (cell.type != "number") continue;
      const bool total = cell.value.toDouble() == 5800.0;  // Lbl(1), the stale one
      QVERIFY((cell.font == Hex(kStaleText)) == total);
    }
    int figures = 0;
    for (const Cell& cell : sheets[1].cells) {
      if (cell.fill.isEmpty()) continue;  // captions and notes
      ++figures;
      QVERIFY2(cell.font == Hex(kStaleText), qPrintable(cell.value.toVariant().toString()));
      QVERIFY2(!cell.format.contains("[Red]"), qPrintable(cell.format));
    }
    QCOMPARE(figures,
             static_cast<int>(plan::kIndicators.size() + details.figures->stress_cells.size()));
    // The years and the estate, the negative 差額 among them.
    for (const Worksheet& worksheet : {sheets[2], sheets[3]}) {
      int greyed = 0;
      for (const Cell& cell : worksheet.cells) {
        if (cell.fill.isEmpty()) continue;
        ++greyed;
        QVERIFY2(cell.font == Hex(kStaleText), qPrintable(worksheet.name));
        QVERIFY2(!cell.format.contains("[Red]"), qPrintable(cell.format));
      }
      QVERIFY2(greyed > 35, qPrintable(worksheet.name));
    }
  }

  // Above the sheet, as on the printed page: the plan's name from the left
  // edge, the date over the right half up to the sheet's right edge, at its
  // right.
  void theNameAndTheDateHeadTheSheet() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    const QString path = folder_.filePath("header.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, {.printed_on = kPrintDate, .plan_name = "駅前の土地"}),
             QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QVERIFY(!sheets.empty());
    const Worksheet& worksheet = sheets[0];
    const Cell* name = FindText(worksheet, "駅前の土地");
    const Cell* date = FindText(worksheet, "2026年12月20日");
    QVERIFY(name != nullptr && date != nullptr);
    QCOMPARE(std::pair(name->row, name->column), std::pair(1, 1));
    QCOMPARE(date->row, 1);
    QVERIFY(date->column > 1);
    QCOMPARE(date->align, QString("right"));
    QVERIFY(name->align != "right");
    QVERIFY2(worksheet.merged.contains("A1:" + ColumnLetters(date->column - 1) + "1"),
             qPrintable(worksheet.merged.join(' ')));
    QVERIFY2(worksheet.merged.contains(ColumnLetters(date->column) +
                                       "1:" + ColumnLetters(worksheet.max_column) + "1"),
             qPrintable(worksheet.merged.join(' ')));
    QCOMPARE(worksheet.widths.size(), static_cast<std::size_t>(worksheet.max_column));
    const auto date_column = worksheet.widths.begin() + (date->column - 1);
    const double left = std::accumulate(worksheet.widths.begin(), date_column, 0.0);
    const double whole = std::accumulate(date_column, worksheet.widths.end(), left);
    QVERIFY2(left > 0.45 * whole && left < 0.55 * whole, qPrintable(QString::number(left / whole)));
  }

  // Every worksheet prints on one A4 page across, landscape, centred, the
  // whole stress table on that page, under a header with the plan's name
  // and the date, whether the plan has its figures or not; a 「&」 of the
  // name is no header code.
  void everyWorksheetHasItsPageSetUp() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const PageDetails details{.printed_on = kPrintDate,
                              .plan_complete = true,
                              .plan_name = "山田 & 佐藤様 &P",
                              .figures = plan::FiguresOfCompletedPlan(sheet)};
    PageDetails without_figures = details;
    without_figures.plan_complete = false;
    without_figures.figures.reset();
    for (const PageDetails& plan : {details, without_figures}) {
      const QString path = folder_.filePath("pages.xlsx");
      QCOMPARE(SavePlanWorkbook(path, sheet, plan), QString());
      const std::vector<Worksheet> sheets = ReadWorkbook(path);
      QCOMPARE(sheets.size(), std::size_t{4});
      for (const Worksheet& worksheet : sheets) {
        const QJsonObject& page = worksheet.page;
        const QByteArray where = (worksheet.name + (plan.figures ? "" : ", no figures")).toUtf8();
        QVERIFY2(page["orientation"].toString() == "landscape", where);
        QVERIFY2(page["paper"].toInt() == 9, where);  // A4
        QVERIFY2(page["fit"].toBool(), where);
        QVERIFY2(page["fit_width"].toInt() == 1, where);
        QVERIFY2(page["fit_height"].toInt() == 1, where);
        QVERIFY2(page["centred"].toBool(), where);
        QCOMPARE(page["header_left"].toString(), QString("山田 && 佐藤様 &&P"));
        QCOMPARE(page["header_right"].toString(), QString("2026年12月20日"));
      }
    }
    // A name longer than a header holds is cut, and the workbook still made.
    const QString long_path = folder_.filePath("long-name.xlsx");
    PageDetails long_name = details;
    long_name.plan_name = QString(300, QChar(u'&'));
    QCOMPARE(SavePlanWorkbook(long_path, sheet, long_name), QString());
    const std::vector<Worksheet> long_sheets = ReadWorkbook(long_path);
    QCOMPARE(long_sheets.size(), std::size_t{4});
    const QString cut = long_sheets[0].page["header_left"].toString();
    QVERIFY2(cut.endsWith("&&…") && cut.size() > 200, qPrintable(cut));
  }

  // Characters an XML document cannot hold, typed into a field or the plan's
  // name, leave a workbook that opens with every other text as typed; a text
  // that looks like the format's escape of a character is shown as typed.
  void textsXmlCannotHoldLeaveAReadableWorkbook() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    sheet.SetInputText(2, "付帯\uFFFE工事\uFFFF");
    sheet.SetInputText(3, "諸\x01経\x1B費");
    sheet.SetInputText(5, "_x0041_");
    sheet.SetInputText(6, "a_x005F_b");
    sheet.SetInputText(7, "\xED\xA0\x80");  // a lone surrogate, as CESU-8 writes it
    QVERIFY(plan::CalculatePlan(sheet).has_value());
    const PageDetails details{.printed_on = kPrintDate,
                              .plan_complete = false,
                              .plan_name = QString::fromUtf8("駅前\uFFFF_x0041_様")};
    const QString path = folder_.filePath("xml.xlsx");
    QCOMPARE(SavePlanWorkbook(path, sheet, details), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{4});
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QCOMPARE(shown.size(), std::size_t{4});
    // LibreOffice reads the escapes as Excel does.
    for (const QString& typed :
         {QString("付帯\uFFFD工事\uFFFD"), QString("諸\uFFFD経\uFFFD費"), QString("_x0041_"),
          QString("a_x005F_b"), QString("\uFFFD\uFFFD\uFFFD")}) {
      const auto cell =
          std::find_if(sheets[0].cells.begin(), sheets[0].cells.end(), [&](const Cell& c) {
            return c.type == "text" && !c.fill.isEmpty() && Shown(shown[0], c) == typed;
          });
      QVERIFY2(cell != sheets[0].cells.end(), qPrintable(typed));
    }
    const auto name =
        std::find_if(sheets[0].cells.begin(), sheets[0].cells.end(),
                     [&](const Cell& c) { return Shown(shown[0], c).startsWith("駅前"); });
    QVERIFY(name != sheets[0].cells.end());
    QCOMPARE(Shown(shown[0], *name), QString("駅前\uFFFD_x0041_様"));
    // The rest of the sheet is intact.
    QVERIFY(FindText(sheets[0], ToQString(plan::CaptionText({plan::CaptionArray::Label1, 41}))));
    QVERIFY(FindText(sheets[0], ToQString(plan::kIncompletePlanMark)));
  }

  // A workbook's temporary folder left by a run that was killed goes at
  // the next start; a running process keeps its own, and nothing else in
  // the temporary folder is touched, a link named like one least of all.
  void foldersOfEndedRunsAreRemoved() {
    const pid_t ended = fork();
    QVERIFY(ended >= 0);
    if (ended == 0) _exit(0);
    QCOMPARE(waitpid(ended, nullptr, 0), ended);
    const QDir temporary(folder_.filePath("tmp"));
    QVERIFY(QDir().mkpath(temporary.path()));
    const QString prefix = "apartment-plan-workbook-";
    const QString left = prefix + QString::number(ended) + "-a1B2c3";
    const QString running =
        prefix + QString::number(QCoreApplication::applicationPid()) + "-a1B2c3";
    const QStringList others = {prefix + "x-a1B2c3", prefix + QString::number(ended) + "-short",
                                "other-" + QString::number(ended) + "-a1B2c3"};
    for (const QString& name : QStringList{left, running} + others) {
      QVERIFY(temporary.mkpath(name + "/inner"));
      QFile file(temporary.filePath(name + "/inner/plan.xlsx"));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString link = prefix + QString::number(ended) + "-d4E5f6";
    QVERIFY(QFile::link(temporary.filePath(running), temporary.filePath(link)));

    const QByteArray old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    RemoveWorkbookFoldersOfEndedRuns();
    qputenv("TMPDIR", old_tmpdir);

    QVERIFY(!temporary.exists(left));
    QVERIFY(temporary.exists(running + "/inner/plan.xlsx"));
    for (const QString& name : others)
      QVERIFY2(temporary.exists(name + "/inner"), qPrintable(name));
    QVERIFY(QFileInfo(temporary.filePath(link)).isSymLink());
  }

  // The workbook is made in the temporary folder: a disk there that fills
  // up while the library closes the workbook fails the save, which says so,
  // never leaves a file at the chosen name, and leaves no folder behind.
  void aFullTemporaryDiskFailsTheSave_data() {
    QTest::addColumn<int>("pages");
    QTest::newRow("a disk of one page") << 1;
    QTest::newRow("a disk of two pages") << 2;
  }

  void aFullTemporaryDiskFailsTheSave() {
    QFETCH(int, pages);
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const PageDetails details{.printed_on = kPrintDate,
                              .plan_complete = true,
                              .figures = plan::FiguresOfCompletedPlan(sheet)};
    const QString whole = folder_.filePath("whole.xlsx");
    QCOMPARE(SavePlanWorkbook(whole, sheet, details), QString());
    // A disk of whole pages that holds a part of the workbook, never all.
    constexpr int kPage = 4096;
    QVERIFY(pages * kPage < QFileInfo(whole).size());
    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(),
                                             static_cast<std::size_t>(pages * kPage));
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    const QString tiny = QString::fromStdString(disk.Path());

    const QString path = folder_.filePath("full.xlsx");
    const QByteArray old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", tiny.toUtf8());
    const QString failure = SavePlanWorkbook(path, sheet, details);
    qputenv("TMPDIR", old_tmpdir);
    QCOMPARE(failure, ToQString(plan::SaveFailureDetails(ToUtf8(path), plan::kWorkbookNotMade)));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(tiny).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }

  void aFolderThatIsNotThereIsAReason() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    const QString path = folder_.filePath("missing/plan.xlsx");
    QVERIFY(!SavePlanWorkbook(path, sheet, {kPrintDate, false}).isEmpty());
    QVERIFY(!QFile::exists(path));
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanWorkbookTest)
#include "plan_workbook_test.moc"
