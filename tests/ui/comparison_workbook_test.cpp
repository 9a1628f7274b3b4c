// The comparison of plans as an Excel workbook, read back with openpyxl
// and LibreOffice: the plans' titles as texts, each figure a number cell
// shown as the window writes it, the dash of a plan without figures with
// its reason as the comment, the cells that differ from the first plan
// bold with their signed differences beside them, and a native chart of the
// cumulative after-tax cash flow over a block of the worksheet's cells; a
// save that fails leaves the file that was there; the window's command.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/number_text.h"
#include "calc/plan_fields.h"
#include "calc/plan_projection.h"
#include "tiny_file_system.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/outputs/comparison_workbook.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/comparison_line_looks.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "window_test_support.h"
#include "wording/captions.h"
#include "wording/comparison_window_text.h"
#include "wording/document_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"
#include "wording/save_failure.h"
#include "wording/spoken_text.h"
#include "wording/text_template.h"
#include "wording/workbook_text.h"
#include "workbook_reading.h"
#include "worked_example.h"

namespace ui {
namespace {

using namespace testing;

const QDate kDate(2026, 12, 20);
const QString kSheetName = "計画の比較";
// The rows and columns as a spreadsheet counts them, from 1: the title and
// the date, a blank row, the headings, then a row for each row of the
// comparison; the blocks, the captions, then the plans' columns.
constexpr int kHeaderRow = 3;
constexpr int kFirstRow = 4;
constexpr int kCaptionColumn = 2;

// The column of the plan at place (0 for the first): C, then D with its
// difference in E, F with G, and so on.
int PlanColumn(std::size_t place) { return place == 0 ? 3 : 2 * static_cast<int>(place) + 2; }
int DifferenceColumn(std::size_t place) { return PlanColumn(place) + 1; }

// A plan as a window holds it: the worked example with changes typed over
// it and calculated, its assumptions changed too; one given a reason has no
// figures (its inputs changed since), as has one whose calculation failed.
plan::ComparedPlan Plan(std::string title, const std::vector<std::pair<int, std::string>>& changes,
                        std::string why_no_figures = {}, std::string years = {}) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet(changes);
  plan::ComparedPlan compared;
  compared.title = std::move(title);
  for (std::size_t i = 0; i < plan::kInputFields.size(); ++i)
    compared.inputs[i] = sheet.InputText(plan::kInputFields[i]);
  if (!years.empty())
    compared.further.assumptions[plan::AssumptionPosition(plan::Assumption::Years)] = years;
  const auto failure = plan::CalculatePlan(sheet);
  if (!failure && why_no_figures.empty()) {
    compared.figures = plan::FiguresOfCompletedPlan(sheet);
    compared.completed = std::move(sheet);
  } else {
    compared.why_no_figures = why_no_figures.empty() ? "計算できません" : why_no_figures;
  }
  return compared;
}

QString CaptionOf(int result) {
  return ToQString(plan::FieldCaption({plan::FieldArray::Lbl, result}));
}

// The row of the comparison's row with this caption; 0 where there is none.
int RowOf(const Worksheet& sheet, const QString& caption) {
  for (const Cell& cell : sheet.cells) {
    if (cell.column == kCaptionColumn && cell.row >= kFirstRow && cell.value.toString() == caption)
      return cell.row;
  }
  qWarning() << "no row" << caption;
  return 0;
}

QString Hex(const QColor& colour) { return colour.name().mid(1).toUpper(); }

// A figure's cell as it should read back: a number of this value and
// format or a text, bold or not, and the text LibreOffice shows.
struct Expected {
  QString caption;
  int column;
  QString type;
  double number;
  QString format;
  bool bold;
  QString shown;
};

const QString kSigned = "\"+\"0;\"-\"0;\"±\"0";
const QString kSignedPoints = "\"+\"0.00\"pt\";\"-\"0.00\"pt\";\"±\"0.00\"pt\"";

void CheckCells(const Worksheet& sheet, const std::vector<QStringList>& shown,
                const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    const QByteArray where = (e.caption + " " + ColumnLetters(e.column)).toUtf8();
    const Cell* cell = CellAt(sheet, RowOf(sheet, e.caption), e.column);
    QVERIFY2(cell != nullptr, where);
    QVERIFY2(cell->type == e.type, where + " " + cell->type.toUtf8());
    if (e.type == "number") {
      QVERIFY2(cell->value.toDouble() == e.number, where);
      QVERIFY2(cell->format == e.format, where + " " + cell->format.toUtf8());
    }
    QVERIFY2(cell->bold == e.bold, where);
    QVERIFY2(Shown(shown, *cell) == e.shown, where + " " + Shown(shown, *cell).toUtf8());
  }
}

// The layout every comparison has: the title and the date above, the
// headings with each plan's title as a text, a row for each row of the
// comparison with its block and caption, and each plan's figure a number
// cell where the window shows a number, shown by LibreOffice as the window
// shows it, a text where not; the dash with its reason as the comment,
// bold where it differs from the first plan, and its difference beside it.
void CheckTable(const Worksheet& sheet, const std::vector<QStringList>& shown,
                const std::vector<plan::ComparedPlan>& plans) {
  QCOMPARE(sheet.name, kSheetName);
  const int last_column = DifferenceColumn(plans.size() - 1);
  QCOMPARE(sheet.max_column, last_column);
  QCOMPARE(CellAt(sheet, 1, 1)->value.toString(), kSheetName);
  const Cell* date = CellAt(sheet, 1, last_column);
  QVERIFY(date != nullptr);
  QCOMPARE(date->value.toString(), QString("2026年12月20日"));
  QCOMPARE(date->align, QString("right"));
  QCOMPARE(CellAt(sheet, kHeaderRow, 1)->value.toString(),
           ToQString(plan::kComparisonBlockHeading));
  QCOMPARE(CellAt(sheet, kHeaderRow, 2)->value.toString(),
           ToQString(plan::kComparisonCaptionHeading));
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const Cell* title = CellAt(sheet, kHeaderRow, PlanColumn(i));
    QVERIFY(title != nullptr);
    QCOMPARE(title->type, QString("text"));
    QCOMPARE(title->value.toString(), ToQString(plans[i].title));
    if (i > 0) {
      QCOMPARE(CellAt(sheet, kHeaderRow, DifferenceColumn(i))->value.toString(),
               ToQString(plan::kComparisonDifferenceHeading));
    }
  }
  const std::vector<plan::ComparisonRow> rows = plan::ComparisonRows(plans);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = kFirstRow + static_cast<int>(r);
    QCOMPARE(CellAt(sheet, row, 1)->value.toString(), ToQString(rows[r].block));
    QCOMPARE(CellAt(sheet, row, 2)->value.toString(), ToQString(rows[r].caption));
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const plan::ComparisonCell& compared = rows[r].cells[i];
      const QByteArray where =
          (ToQString(rows[r].caption) + " " + ToQString(plans[i].title)).toUtf8();
      const Cell* cell = CellAt(sheet, row, PlanColumn(i));
      QVERIFY2(cell != nullptr, where);
      // The dash, and a switch's word, are texts; every other cell a number.
      const bool word =
          compared.text == "—" || (rows[r].typed && !plan::ParseNumber(compared.text).ok());
      QVERIFY2(cell->type == (word ? "text" : "number"), where);
      // As the window shows it, or with the more decimals of its row.
      const QString text = Shown(shown, *cell);
      QVERIFY2(text == ToQString(compared.text) ||
                   (text.startsWith(ToQString(compared.text)) && text.toDouble() != 0 &&
                    text.toDouble() == ToQString(compared.text).toDouble()),
               where + " " + text.toUtf8());
      QVERIFY2(cell->comment == ToQString(compared.reason), where);
      QVERIFY2(cell->bold == compared.differs, where);
      if (i == 0) continue;
      const Cell* difference = CellAt(sheet, row, DifferenceColumn(i));
      QVERIFY2(difference != nullptr, where);  // a bordered cell of the table, at least
      QVERIFY2(difference->type == (compared.difference.empty() ? "" : "number"), where);
      QVERIFY2(Shown(shown, *difference) == ToQString(compared.difference) ||
                   Shown(shown, *difference).startsWith(ToQString(compared.difference)),
               where);
    }
    // One number format for a row's figures, one for its differences.
    QSet<QString> figure_formats;
    QSet<QString> difference_formats;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const Cell* cell = CellAt(sheet, row, PlanColumn(i));
      if (cell->type == "number") figure_formats << cell->format;
      if (i == 0) continue;
      const Cell* difference = CellAt(sheet, row, DifferenceColumn(i));
      if (difference->type == "number") difference_formats << difference->format;
    }
    QVERIFY2(figure_formats.size() <= 1, qPrintable(figure_formats.values().join(" | ")));
    QVERIFY2(difference_formats.size() <= 1, qPrintable(difference_formats.values().join(" | ")));
  }
}

// The chart: a line for each plan with a projection, its values the plan's
// column of the block of figures below the table, over the block's years,
// named by the plan's title above the column, in the window's colours;
// every line with a dash of its own.
void CheckChart(const Worksheet& sheet, const std::vector<QStringList>& shown,
                const std::vector<plan::ComparedPlan>& plans,
                const std::vector<std::size_t>& drawn) {
  QCOMPARE(sheet.charts.size(), std::size_t{1});
  const Chart& chart = sheet.charts[0];
  QCOMPARE(chart.kind, QString("lineChart"));
  QCOMPARE(chart.title, ToQString(plan::kComparisonChartName));
  QCOMPARE(chart.category_axis, ToQString(plan::kProjectionYearAxis));
  QCOMPARE(chart.value_axis, ToQString(plan::kProjectionAmountAxis));
  QVERIFY(chart.legend);
  const Cell* years = nullptr;
  for (const Cell& cell : sheet.cells) {
    if (cell.column == kCaptionColumn &&
        cell.value.toString() == ToQString(plan::kProjectionYearHeading))
      years = &cell;
  }
  QVERIFY(years != nullptr);
  const int header = years->row;
  std::size_t longest = 0;
  for (const std::size_t i : drawn)
    longest = std::max(longest, plan::CompareColumn(plans[i]).cumulative.size());
  const int last = header + static_cast<int>(longest);
  QCOMPARE(CellAt(sheet, header + 1, kCaptionColumn)->value.toDouble(), 1.0);
  QCOMPARE(CellAt(sheet, last, kCaptionColumn)->value.toDouble(), static_cast<double>(longest));
  QVERIFY(CellAt(sheet, last + 1, kCaptionColumn) == nullptr);
  QCOMPARE(chart.series.size(), drawn.size());
  QSet<QString> dashes;
  for (std::size_t s = 0; s < drawn.size(); ++s) {
    const std::size_t i = drawn[s];
    const int column = PlanColumn(i);
    const Chart::Series& series = chart.series[s];
    QCOMPARE(series.name, RangeReference(kSheetName, column, header, header).section(':', 0, 0));
    QCOMPARE(series.categories, RangeReference(kSheetName, kCaptionColumn, header + 1, last));
    QCOMPARE(series.values, RangeReference(kSheetName, column, header + 1, last));
    QCOMPARE(series.colour, Hex(ComparisonLineLookAt(i).colour));
    dashes.insert(series.dash);
    QCOMPARE(CellAt(sheet, header, column)->type, QString("text"));
    QCOMPARE(CellAt(sheet, header, column)->value.toString(), ToQString(plans[i].title));
    // Each year the figure the plan's projection gives, as the table of
    // the years shows it; none after its last year.
    const std::vector<double> cumulative = plan::CompareColumn(plans[i]).cumulative;
    for (std::size_t year = 0; year < cumulative.size(); ++year) {
      const Cell* cell = CellAt(sheet, header + 1 + static_cast<int>(year), column);
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->type, QString("number"));
      QCOMPARE(Shown(shown, *cell), ToQString(plan::ProjectionFigureShown(cumulative[year])));
    }
    QVERIFY(CellAt(sheet, header + 1 + static_cast<int>(cumulative.size()), column) == nullptr);
  }
  QCOMPARE(dashes.size(), static_cast<qsizetype>(drawn.size()));
  QVERIFY(dashes.contains(""));  // the first plan's line is solid
  // A plan without a projection has no column in the block.
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (std::find(drawn.begin(), drawn.end(), i) == drawn.end())
      QVERIFY(CellAt(sheet, header, PlanColumn(i)) == nullptr);
  }
}

class ComparisonWorkbookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // The file dialog's history goes to the test's own settings.
    QStandardPaths::setTestModeEnabled(true);
  }

  void cleanup() {
    delete PlanComparison();
    for (auto& window : windows_) window->setWindowModified(false);
    windows_.clear();
  }

  void twoPlansReadBackSideBySide() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前", {}),
                                                   Plan("10戸案", {{plan::kUnits, "10"}})};
    ReadBack read;
    SaveAndReadBack(plans, "two.xlsx", read);
    if (QTest::currentTestFailed()) return;
    const Worksheet& sheet = read.sheet;
    // Two more units: 180 more income, the yield 3.11 points higher; the
    // cost the same, neither bold nor with a difference.
    CheckCells(sheet, read.shown,
               {{"世帯数", 3, "number", 8, "0", false, "8"},
                {"世帯数", 4, "number", 10, "0", true, "10"},
                {"世帯数", 5, "number", 2, kSigned, false, "+2"},
                {CaptionOf(plan::kAnnualIncome), 4, "number", 900, "0", true, "900"},
                {CaptionOf(plan::kAnnualIncome), 5, "number", 180, kSigned, false, "+180"},
                {"表面利回り", 3, "number", 0.1241, "0.00%", false, "12.41%"},
                {"表面利回り", 4, "number", 0.1552, "0.00%", true, "15.52%"},
                {"表面利回り", 5, "number", 3.11, kSignedPoints, false, "+3.11pt"},
                {CaptionOf(plan::kTotalBuildingCost), 4, "number", 5800, "0", false, "5800"},
                {"累計（最終年）", 3, "number", 8925.4, "0.0", false, "8925.4"},
                {"累計がマイナスになる年", 3, "text", 0, "", false, "—"}});
    QVERIFY(CellAt(sheet, RowOf(sheet, CaptionOf(plan::kTotalBuildingCost)), 5)->type.isEmpty());
    CheckChart(sheet, read.shown, plans, {0, 1});

    // Printed one page wide under the title and the date, numbered, the
    // headings on every page; the headings and captions stay in view.
    const QJsonObject& page = sheet.page;
    QCOMPARE(page["orientation"].toString(), QString("landscape"));
    QCOMPARE(page["paper"].toInt(), 9);  // A4
    // At full size (the table is narrower than the page), the title and
    // the date above the table left to the page's header, a new page
    // before the chart.
    QVERIFY(!page["fit"].toBool());
    QCOMPARE(page["scale"].toInt(), 100);
    const int chart_row = kFirstRow + static_cast<int>(plan::ComparisonRows(plans).size()) + 1;
    QVERIFY2(page["print_area"].toString().startsWith("$A$3:"),
             qPrintable(page["print_area"].toString()));
    QVERIFY(page["row_breaks"].toArray().contains(chart_row));
    QVERIFY(page["centred"].toBool());
    QCOMPARE(page["header_left"].toString(), kSheetName);
    QCOMPARE(page["header_right"].toString(), QString("2026年12月20日"));
    QCOMPARE(page["footer_centre"].toString(), QString("&P / &N"));
    QCOMPARE(page["title_rows"].toString(), QString("$3:$3"));
    QCOMPARE(page["frozen"].toString(), QString("C4"));
  }

  // Printed by LibreOffice: the table on its pages, each headed by the
  // plans' titles, no block split over two, the title once (in the page's
  // header), and the chart on a page of its own.
  void printsTheTableWholeAndTheChartApart() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前", {}),
                                                   Plan("10戸案", {{plan::kUnits, "10"}})};
    const QString path = folder_.filePath("printed.xlsx");
    QCOMPARE(SaveComparisonWorkbook(path, plans, kDate), QString());
    const QString pdf = PrintedByLibreOffice(path, folder_);
    QVERIFY(!pdf.isEmpty());
    const std::vector<PrintedPage> pages = PrintedPages(pdf);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    const std::vector<plan::ComparisonRow> rows = plan::ComparisonRows(plans);
    std::map<std::string, std::set<std::size_t>> pages_of_block;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const QSet<QString> cells = LaidOutCells(pages[i].text);
      // The title once, in the header, never again above the table.
      QCOMPARE(pages[i].text.count(kSheetName), 1);
      bool table = false;
      for (const plan::ComparisonRow& row : rows) {
        if (!cells.contains(ToQString(row.caption))) continue;
        pages_of_block[std::string(row.block)].insert(i);
        table = true;
      }
      if (i + 1 == pages.size()) {
        QVERIFY2(!table, qPrintable(pages[i].text));  // the chart's page
        continue;
      }
      QVERIFY2(table, qPrintable(pages[i].text));
      QVERIFY2(cells.contains("駅前") && cells.contains("10戸案"), qPrintable(pages[i].text));
    }
    std::set<std::string> blocks;
    for (const plan::ComparisonRow& row : rows) blocks.insert(std::string(row.block));
    QCOMPARE(pages_of_block.size(), blocks.size());
    for (const auto& [block, on] : pages_of_block) QVERIFY2(on.size() == 1, block.c_str());
  }

  // Six plans, the most a comparison holds: one whose calculation failed
  // and one whose inputs changed show the dash with why in the comment and
  // draw no line; one over fewer years draws a shorter one; a title that
  // reads as a number stays the text it is.
  void sixPlansWithAFailedAndAStaleOne() {
    const std::vector<plan::ComparedPlan> plans = {
        Plan("駅前", {}),
        Plan("10戸案", {{plan::kUnits, "10"}}),
        Plan("失敗", {{plan::kRepaymentYears, "0"}}),
        Plan("変更中", {{plan::kUnits, "9"}}, std::string(plan::kInputsChangedNotice)),
        Plan("20年", {}, {}, "20"),
        Plan("2026", {{plan::kInterestRate, "3"}})};
    ReadBack read;
    SaveAndReadBack(plans, "six.xlsx", read);
    if (QTest::currentTestFailed()) return;
    const Worksheet& sheet = read.sheet;
    const QString income = CaptionOf(plan::kAnnualIncome);
    CheckCells(sheet, read.shown,
               {{"返済期間", PlanColumn(2), "number", 0, "0", true, "0"},
                {"返済期間", DifferenceColumn(2), "number", -30, kSigned, false, "-30"},
                {income, PlanColumn(2), "text", 0, "", true, "—"},
                {income, PlanColumn(3), "text", 0, "", true, "—"},
                {"世帯数", PlanColumn(3), "number", 9, "0", true, "9"},
                {ToQString(plan::InputName(plan::kInterestRate)), DifferenceColumn(5), "number",
                 0.5, "\"+\"0.0;\"-\"0.0;\"±\"0.0", false, "+0.5"}});
    const int income_row = RowOf(sheet, income);
    QCOMPARE(CellAt(sheet, income_row, PlanColumn(2))->comment, QString("計算できません"));
    QCOMPARE(CellAt(sheet, income_row, PlanColumn(3))->comment,
             ToQString(plan::kInputsChangedNotice));
    QVERIFY(CellAt(sheet, income_row, DifferenceColumn(2))->type.isEmpty());
    CheckChart(sheet, read.shown, plans, {0, 1, 4, 5});
  }

  // A save that cannot be made (the temporary disk full) says so and
  // leaves the file that was at the path as it was; a folder that is not
  // there is a reason too.
  void aFailedSaveLeavesTheFileAsItWas() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前", {}),
                                                   Plan("10戸案", {{plan::kUnits, "10"}})};
    const QString path = folder_.filePath("kept.xlsx");
    const QByteArray old_bytes = "the workbook saved before";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(old_bytes), old_bytes.size());
    }
    constexpr std::size_t kPage = 4096;
    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(), kPage);
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    const QByteArray old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(disk.Path()));
    const QString failure = SaveComparisonWorkbook(path, plans, kDate);
    qputenv("TMPDIR", old_tmpdir);
    QCOMPARE(failure, ToQString(plan::SaveFailureDetails(ToUtf8(path), plan::kWorkbookNotMade)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old_bytes);
    const QString nowhere = folder_.filePath("missing/comparison.xlsx");
    QVERIFY(!SaveComparisonWorkbook(nowhere, plans, kDate).isEmpty());
    QVERIFY(!QFileInfo::exists(nowhere));
  }

  // 「Excel形式で保存…」 in the window: offered as 「計画の比較.xlsx」 in the
  // default folder, the columns written where the user chose; a failure
  // is a message with its details; no columns, no command.
  void theWindowsCommandSavesTheColumns() {
    Form1& first = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    QVERIFY(ShowAndActivate(first));
    QTest::keySequence(&first, QKeySequence(Qt::CTRL | Qt::Key_K));
    ComparisonWindow* comparison = PlanComparison();
    QVERIFY(comparison != nullptr);
    QTRY_VERIFY(comparison->isVisible());
    auto* save = comparison->findChild<QPushButton*>("SaveComparisonWorkbook");
    QVERIFY(save != nullptr);
    QCOMPARE(save->text(), QString("Excel形式で保存(&E)…"));
    QVERIFY(save->isEnabled());

    const QString path = folder_.filePath("from-the-window.xlsx");
    QString offered;
    bool chosen = false;
    WhenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
          offered = dialog.selectedFiles().value(0);
          dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
          static_cast<QDialog&>(dialog).accept();
        },
        &chosen);
    save->click();
    QVERIFY(chosen);
    QCOMPARE(offered, QDir(DefaultFolder()).filePath("計画の比較.xlsx"));
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{1});
    QCOMPARE(CellAt(sheets[0], kHeaderRow, PlanColumn(0))->value.toString(),
             ToQString(plan::kUntitledPlan));
    QCOMPARE(CellAt(sheets[0], RowOf(sheets[0], "世帯数"), PlanColumn(1))->value.toDouble(), 10.0);
    QCOMPARE(sheets[0].charts.size(), std::size_t{1});

    // Over the same file, with no room to make the workbook: the message
    // says why, and the file saved before stays.
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray saved_bytes = saved.readAll();
    saved.close();
    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(), 4096);
    if (disk.Mounted()) {
      const QByteArray old_tmpdir = qgetenv("TMPDIR");
      qputenv("TMPDIR", QByteArray::fromStdString(disk.Path()));
      ShownMessage message;
      CloseNextMessageBox(&message);
      chosen = false;
      WhenOpen<QFileDialog>(
          [&](QFileDialog& dialog) {
            // Its question before replacing the file is the dialog's own.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
          },
          &chosen);
      save->click();
      qputenv("TMPDIR", old_tmpdir);
      QVERIFY(chosen);
      QTRY_COMPARE(message.text, ToQString(plan::AsSentence(plan::kWorkbookSaveFailedHeadline)));
      QCOMPARE(message.informative_text,
               ToQString(plan::SaveFailureDetails(ToUtf8(path), plan::kWorkbookNotMade)));
      QVERIFY(saved.open(QIODevice::ReadOnly));
      QCOMPARE(saved.readAll(), saved_bytes);
      saved.close();
    }

    comparison->RemoveColumn(0);
    QVERIFY(save->isEnabled());
    comparison->RemoveColumn(0);
    QVERIFY(!save->isEnabled());
  }

 private:
  // The one worksheet of a workbook, and what LibreOffice shows of it.
  struct ReadBack {
    Worksheet sheet;
    std::vector<QStringList> shown;
  };

  // The plans saved under the name in the test's folder and read back,
  // with the layout every comparison has checked.
  void SaveAndReadBack(const std::vector<plan::ComparedPlan>& plans, const QString& name,
                       ReadBack& read) {
    const QString path = folder_.filePath(name);
    QCOMPARE(SaveComparisonWorkbook(path, plans, kDate), QString());
    const std::vector<Worksheet> sheets = ReadWorkbook(path);
    QCOMPARE(sheets.size(), std::size_t{1});
    const std::vector<std::vector<QStringList>> shown = ReadWithLibreOffice(path, sheets, folder_);
    QCOMPARE(shown.size(), std::size_t{1});
    read = {sheets[0], shown[0]};
    CheckTable(read.sheet, read.shown, plans);
  }

  // A new plan window with the worked example, changed by the edits, and
  // calculated.
  Form1& Calculated(std::initializer_list<std::pair<int, const char*>> edits) {
    windows_.push_back(std::make_unique<Form1>());
    Form1& window = *windows_.back();
    window.show();
    TypeWorkedExample(window);
    for (const auto& [field, text] : edits) Text1(window, field)->setText(text);
    QTest::mouseClick(Comd(window), Qt::LeftButton);
    return window;
  }

  QTemporaryDir folder_;
  std::vector<std::unique_ptr<Form1>> windows_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ComparisonWorkbookTest)
#include "comparison_workbook_test.moc"
