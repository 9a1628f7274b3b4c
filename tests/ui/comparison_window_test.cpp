// The window 「計画の比較」 as the plan windows open it and feed it: each
// window's plan a column that follows its calculation, a failed or stale
// plan the dash and why (never an old figure), the marks of difference
// against whichever column stands first, plan files added once each, the
// table read with its headers, and the keys that copy and close it.
#include <unistd.h>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/plan_fields.h"
#include "chart_modules_linked.h"
#include "plan_io/field_lines.h"
#include "tiny_file_system.h"
#include "ui/charts/comparison_chart.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/outputs/comparison_page.h"
#include "ui/outputs/comparison_workbook.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/save_dialog.h"
#include "window_test_support.h"
#include "wording/comparison_page_text.h"
#include "wording/comparison_text.h"
#include "wording/comparison_window_text.h"
#include "wording/document_text.h"
#include "wording/save_failure.h"
#include "wording/text_template.h"
#include "workbook_reading.h"

namespace ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first line of a plan file this program writes.
QByteArray Header() { return QByteArray::fromStdString(std::string(plan::kPlanFileHeader) + "\n"); }

// The row whose header ends in the caption: 「入力：世帯数」 for 「世帯数」,
// 「主な結果：収入合計② 年間収入」 for 「年間収入」.
int RowOf(const QTableView& table, const QString& caption) {
  const QAbstractItemModel& model = *table.model();
  for (int row = 0; row < model.rowCount(); ++row) {
    if (model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString().endsWith(caption))
      return row;
  }
  qFatal("no row %s", qPrintable(caption));
}

struct ShownCell {
  QString text;
  bool bold = false;
  QString tooltip;
  QString description;
};

ShownCell CellOf(const QTableView& table, const QString& caption, int column) {
  const QModelIndex index = table.model()->index(RowOf(table, caption), column);
  return {index.data(Qt::DisplayRole).toString(), index.data(Qt::FontRole).value<QFont>().bold(),
          testing::ToolTipAsShown(index.data(Qt::ToolTipRole).toString()),
          index.data(Qt::AccessibleDescriptionRole).toString()};
}

const QString kUnitsRow = "世帯数";
const QString kIncomeRow = "年間収入";

class ComparisonWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(testing::ComparisonChartLinked()); }

  void cleanup() {
    delete PlanComparison();
    for (auto& window : windows_) window->setWindowModified(false);
    windows_.clear();
  }

  void plansSideBySideWithTheirDifferencesAndTheirReasons() {
    Form1& worked = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    Form1& failed = Calculated({{plan::kRepaymentYears, "0"}});
    Form1& stale = Calculated({});
    testing::Text1(stale, plan::kConstructionCost)->setText("6000");
    Q_UNUSED(failed);

    OpenFrom(worked);
    ComparisonWindow* comparison = PlanComparison();
    QVERIFY(comparison != nullptr);
    QTRY_VERIFY(comparison->isVisible());
    const QTableView& table = *comparison->Table();
    QCOMPARE(table.model()->columnCount(), 4);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
             ToQString(plan::kUntitledPlan));

    // The first column is the reference; the second differs by two units
    // and 180 of income, bold and with the signed difference beside it.
    QCOMPARE(CellOf(table, kUnitsRow, 0).text, QString("8"));
    QVERIFY(!CellOf(table, kUnitsRow, 0).bold);
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("10（+2）"));
    QVERIFY(CellOf(table, kUnitsRow, 1).bold);
    QCOMPARE(CellOf(table, kUnitsRow, 1).description, ToQString(plan::DiffersFromFirstBy("+2")));
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("900（+180）"));
    QVERIFY(CellOf(table, kIncomeRow, 1).bold);

    // The failed plan and the stale one: their inputs as typed, no figure,
    // the dash with why in the tooltip and the description.
    QCOMPARE(CellOf(table, "返済期間", 2).text, QString("0（-30）"));
    const ShownCell failed_income = CellOf(table, kIncomeRow, 2);
    QCOMPARE(failed_income.text, QString("—"));
    QVERIFY(!failed_income.tooltip.isEmpty());
    QVERIFY2(failed_income.tooltip.contains("返済期間"), qPrintable(failed_income.tooltip));
    QCOMPARE(failed_income.description, failed_income.tooltip);
    const ShownCell stale_income = CellOf(table, kIncomeRow, 3);
    QCOMPARE(stale_income.text, QString("—"));
    QCOMPARE(stale_income.tooltip, ToQString(plan::kInputsChangedNotice));
    QCOMPARE(stale_income.description, stale_income.tooltip);
    QCOMPARE(CellOf(table, "建築費", 3).text, QString("6000（+1000）"));

    // Copied as the tab-separated table, from the key.
    QVERIFY(QTest::qWaitForWindowActive(comparison));
    QTest::keySequence(comparison, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(QApplication::clipboard()->text(),
             ToQString(plan::ComparisonAsTabSeparatedText(comparison->Plans())));
  }

  // Two plans and six, of which one failed and one is stale, in the order
  // of their windows: each column's inputs as typed, and its figures or
  // the dash with why, marked against the first column even where that
  // one has no figure (a figure beside its dash differs, without a
  // difference; two dashes do not).
  void failedAndStalePlansAmongTwoAndSix_data() {
    QTest::addColumn<QStringList>("plans");
    QTest::addColumn<QStringList>("years");   // 返済期間 as shown
    QTest::addColumn<QStringList>("income");  // 年間収入 as shown
    QTest::addColumn<QString>("bold");        // the income cells marked as differing
    QTest::newRow("two") << QStringList{"failed", "stale"} << QStringList{"0", "30（+30）"}
                         << QStringList{"—", "—"} << "00";
    QTest::newRow("six") << QStringList{"stale", "worked", "ten", "failed", "nine", "worked"}
                         << QStringList{"30", "30", "30", "0（-30）", "30", "30"}
                         << QStringList{"—", "720", "900", "—", "810", "720"} << "011011";
  }

  void failedAndStalePlansAmongTwoAndSix() {
    QFETCH(QStringList, plans);
    QFETCH(QStringList, years);
    QFETCH(QStringList, income);
    QFETCH(QString, bold);
    for (const QString& kind : plans) {
      if (kind == "failed") {
        testing::ShownMessage shown;
        testing::CloseNextMessageBox(&shown);
        Calculated({{plan::kRepaymentYears, "0"}});
      } else if (kind == "stale") {
        testing::Text1(Calculated({}), plan::kConstructionCost)->setText("6000");
      } else {
        Calculated({{plan::kUnits, kind == "ten" ? "10" : kind == "nine" ? "9" : "8"}});
      }
    }
    OpenFrom(*windows_.front());
    const QTableView& table = *PlanComparison()->Table();
    QCOMPARE(table.model()->columnCount(), static_cast<int>(plans.size()));
    for (int column = 0; column < static_cast<int>(plans.size()); ++column) {
      const QString& kind = plans[column];
      QCOMPARE(CellOf(table, "返済期間", column).text, years[column]);
      const ShownCell cell = CellOf(table, kIncomeRow, column);
      QCOMPARE(cell.text, income[column]);
      QCOMPARE(cell.bold, bold[column] == '1');
      if (kind == "failed") {
        QVERIFY2(cell.tooltip.contains("返済期間"), qPrintable(cell.tooltip));
        QCOMPARE(cell.description, cell.tooltip);
      } else if (kind == "stale") {
        QCOMPARE(CellOf(table, "建築費", column).text.left(4), QString("6000"));
        QCOMPARE(cell.tooltip, ToQString(plan::kInputsChangedNotice));
        QCOMPARE(cell.description, cell.tooltip);
      } else {
        QCOMPARE(cell.tooltip, QString());
        // Beside a reference without figures, differing with no difference to tell.
        QCOMPARE(cell.description, cell.bold ? ToQString(plan::kDiffersFromFirstNote) : QString());
      }
    }
  }

  // A reason quotes what was typed: its tooltip shows it as typed, never
  // as markup (bold, a picture of a local file).
  void aReasonQuotingTheInputShowsItAsTyped() {
    const QString typed = "<b>5000</b><img src=\"/etc/hostname\">";
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    Form1& failed = Calculated({});
    testing::Text1(failed, plan::kConstructionCost)->setText(typed);
    QTest::mouseClick(testing::Comd(failed), Qt::LeftButton);
    OpenFrom(failed);
    const ShownCell cell = CellOf(*PlanComparison()->Table(), kIncomeRow, 0);
    QCOMPARE(cell.text, QString("—"));
    QVERIFY2(cell.tooltip.contains("<b>5000</b><img"), qPrintable(cell.tooltip));
    QCOMPARE(cell.tooltip, cell.description);
  }

  void theTableFollowsTheWindowsAsTheyCalculateOpenAndClose() {
    Form1& worked = Calculated({});
    Form1& other = Calculated({});
    ShowPlanComparison(worked);
    ComparisonWindow& comparison = *PlanComparison();
    const QTableView& table = *comparison.Table();
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("720"));

    // An edit greys nothing: the column has no figure until 計算.
    testing::Text1(other, plan::kUnits)->setText("10");
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("—"));
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("10（+2）"));
    QTest::mouseClick(testing::Comd(other), Qt::LeftButton);
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("900（+180）"));

    // A window opened later joins; a window that goes leaves.
    Form1& later = Calculated({{plan::kUnits, "9"}});
    QCOMPARE(table.model()->columnCount(), 3);
    QCOMPARE(CellOf(table, kUnitsRow, 2).text, QString("9（+1）"));
    worked.setWindowModified(false);
    QVERIFY(worked.close());
    QCOMPARE(table.model()->columnCount(), 2);
    // The window 「10」 is the reference now.
    QCOMPARE(CellOf(table, kUnitsRow, 0).text, QString("10"));
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("9（-1）"));
    // A window that goes without closing (deleted) leaves as well.
    later.setWindowModified(false);
    windows_.pop_back();
    QCOMPARE(table.model()->columnCount(), 1);
  }

  void columnsAreRemovedAndMovedAndTheFirstIsTheReference() {
    Form1& worked = Calculated({});
    Form1& ten = Calculated({{plan::kUnits, "10"}});
    ShowPlanComparison(worked);
    ComparisonWindow& comparison = *PlanComparison();
    QTableView& table = *comparison.Table();
    auto* left = comparison.findChild<QPushButton*>("MoveColumnLeft");
    auto* right = comparison.findChild<QPushButton*>("MoveColumnRight");
    auto* remove = comparison.findChild<QPushButton*>("RemoveColumn");

    // By the keyboard: into the table, to the second column, then 左へ移動.
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, 0));
    QVERIFY(!left->isEnabled());
    QTest::keyClick(&table, Qt::Key_Right);
    QCOMPARE(table.currentIndex().column(), 1);
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(table.currentIndex().column(), 0);
    QCOMPARE(CellOf(table, kUnitsRow, 0).text, QString("10"));
    QVERIFY(!CellOf(table, kUnitsRow, 0).bold);
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("8（-2）"));
    QVERIFY(CellOf(table, kUnitsRow, 1).bold);
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("720（-180）"));

    // The first removed: the other stands alone, unmarked, and stays when
    // its window calculates again.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(table.model()->columnCount(), 1);
    QCOMPARE(CellOf(table, kUnitsRow, 0).text, QString("8"));
    QVERIFY(!CellOf(table, kUnitsRow, 0).bold);
    QTest::mouseClick(testing::Comd(ten), Qt::LeftButton);
    QCOMPARE(table.model()->columnCount(), 1);
    // Opened again from that window, its plan is back.
    OpenFrom(ten);
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("10（+2）"));
  }

  void planFilesAreAddedOnceEachAndABadOneIsNamed() {
    QTemporaryDir folder;
    Form1& worked = Calculated({});
    const QString path = folder.filePath("駅前.aplan");
    QVERIFY(worked.Document().SaveTo(folder.filePath("元.aplan")));
    QVERIFY(QFile::copy(folder.filePath("元.aplan"), path));
    const QString bad = folder.filePath("壊れた.aplan");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(Header() + "Text1(4)=1\n") > 0);
    file.close();
    ShowPlanComparison(worked);
    ComparisonWindow& comparison = *PlanComparison();
    const QTableView& table = *comparison.Table();

    comparison.AddFiles({path, path, bad});
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("駅前.aplan"));
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("720"));
    const QString said = comparison.StatusText();
    QVERIFY2(said.contains(ToQString(plan::FileAlreadyComparedMessage(path.toStdString()))),
             qPrintable(said));
    QVERIFY2(said.contains("壊れた.aplan") && said.contains("2 行目"), qPrintable(said));
    // Added again later: still once.
    comparison.AddFiles({path});
    QCOMPARE(table.model()->columnCount(), 2);
    // Nor once more for the plan window that holds the file, by another
    // path to it.
    const QString held = folder.filePath("保存.aplan");
    QVERIFY(worked.Document().SaveTo(held));
    const QString other_path = folder.path() + "/./保存.aplan";
    comparison.AddFiles({other_path});
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(comparison.StatusText(),
             ToQString(plan::FileAlreadyComparedMessage(other_path.toStdString())));

    // Copies under other names up to six columns; the seventh is refused.
    QStringList more;
    for (int i = 0; i < 5; ++i) {
      const QString copy = folder.filePath(QString("案%1.aplan").arg(i));
      QVERIFY(QFile::copy(path, copy));
      more.append(copy);
    }
    comparison.AddFiles(more);
    QCOMPARE(table.model()->columnCount(), static_cast<int>(plan::kMostComparedPlans));
    QCOMPARE(comparison.StatusText(),
             ToQString(plan::ComparisonFullMessage(plan::kMostComparedPlans)));
  }

  // A long plan name does not push the other plans out of sight: its
  // column grows only so far, the name cut in the header and whole in its
  // tooltip and for a screen reader.
  void aLongNameIsCutInItsHeaderAndWholeInItsTooltip() {
    QTemporaryDir folder;
    Form1& worked = Calculated({});
    const QString name = "建築費7000万円・駅から徒歩15分の敷地で木造2階建てにする案";
    const QString path = folder.filePath("long.aplan");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(Header() + ("Name=" + name + "\nText1(1)=7000\n").toUtf8()) > 0);
    file.close();
    OpenFrom(worked);
    ComparisonWindow& comparison = *PlanComparison();
    QVERIFY(QTest::qWaitForWindowExposed(&comparison));
    comparison.AddFiles({path});
    const QTableView& table = *comparison.Table();
    QCOMPARE(table.model()->columnCount(), 2);
    QHeaderView& header = *table.horizontalHeader();
    QTRY_VERIFY(header.sectionSize(1) > 0);
    QVERIFY2(header.sectionSize(1) < header.fontMetrics().horizontalAdvance(name),
             qPrintable(QString::number(header.sectionSize(1))));
    QCOMPARE(header.sectionSize(1), header.maximumSectionSize());
    // Cut with an ellipsis at its end, so that it reads as cut.
    QCOMPARE(header.textElideMode(), Qt::ElideRight);
    // The tooltip's first line; the line after it says which file.
    QCOMPARE(testing::ToolTipAsShown(
                 table.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString())
                 .section('\n', 0, 0),
             name);
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), name);
    // The widest figure with its difference still fits whole.
    const QModelIndex cost = table.model()->index(RowOf(table, "建築費"), 1);
    QVERIFY(table.fontMetrics().horizontalAdvance(cost.data().toString()) < header.sectionSize(1));
  }

  // The inputs of a window's column are the inputs as they stand at every
  // keystroke; its figures wait, as the dash with its reason, for 計算.
  void aColumnFollowsEveryKeystrokeOfItsInputs() {
    Form1& worked = Calculated({});
    Form1& other = Calculated({});
    ShowPlanComparison(worked);
    const QTableView& table = *PlanComparison()->Table();
    QLineEdit& cost = *testing::Text1(other, plan::kConstructionCost);
    cost.setFocus();
    cost.selectAll();
    for (const QString& typed : {QString("9"), QString("99"), QString("999"), QString("9999")}) {
      QTest::keyClick(&cost, typed.back().toLatin1());
      QCOMPARE(cost.text(), typed);
      QCOMPARE(CellOf(table, "建築費", 1).text.section("（", 0, 0), typed);
      QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("—"));
      QCOMPARE(CellOf(table, kIncomeRow, 1).tooltip, ToQString(plan::kInputsChangedNotice));
    }
    QCOMPARE(CellOf(table, "建築費", 1).text, QString("9999（+4999）"));
  }

  // A file's column is read again when the file changes on disk, by a save
  // of another program that replaces it, and its header says so; a file a
  // window holds, by any path to it (a hard link too), is that window's
  // column only.
  void aFileColumnFollowsItsFileAndGivesWayToItsWindow() {
    QTemporaryDir folder;
    Form1& worked = Calculated({});
    const QString path = folder.filePath("駅前.aplan");
    QVERIFY(worked.Document().SaveTo(path));
    QVERIFY(worked.Document().SaveTo(folder.filePath("別.aplan")));
    ShowPlanComparison(worked);
    ComparisonWindow& comparison = *PlanComparison();
    const QTableView& table = *comparison.Table();
    comparison.AddFiles({path});
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("8"));
    const QString first_note =
        table.model()->headerData(1, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    QCOMPARE(first_note, ToQString(plan::FileColumnNote(path.toStdString())));

    // Another process writes the file anew, as a save does: a new file
    // under the old name.
    QProcess sed;
    sed.start("sed", {"-i", "s/^Text1(8)=8$/Text1(8)=11/", path});
    QVERIFY(sed.waitForFinished());
    QCOMPARE(sed.exitCode(), 0);
    QTRY_COMPARE(CellOf(table, kUnitsRow, 1).text, QString("11（+3）"));
    QCOMPARE(CellOf(table, kIncomeRow, 1).text, QString("990（+270）"));
    const QString note =
        table.model()->headerData(1, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    // When it was read again, as 「14:02:05」.
    QCOMPARE(QString(note).remove(QRegularExpression("\\d\\d:\\d\\d:\\d\\d")),
             ToQString(plan::FileColumnReadAgainNote(path.toStdString(), "")));
    QVERIFY(testing::ToolTipAsShown(
                table.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString())
                .contains(note));
    // Changed again: read again.
    QVERIFY(QProcess::execute("sed", {"-i", "s/^Text1(8)=11$/Text1(8)=12/", path}) == 0);
    QTRY_COMPARE(CellOf(table, kUnitsRow, 1).text, QString("12（+4）"));

    // The same file by a hard link is already compared.
    const QString link = folder.filePath("リンク.aplan");
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    comparison.AddFiles({link});
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(comparison.StatusText(),
             ToQString(plan::FileAlreadyComparedMessage(link.toStdString())));
    // A window that opens it by the link takes the file's column: the file
    // is shown once, as the window has it.
    windows_.push_back(std::make_unique<Form1>());
    Form1& holder = *windows_.back();
    holder.show();
    QVERIFY(holder.Document().Open(link));
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("リンク.aplan"));
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
             QString());
    testing::Text1(holder, plan::kUnits)->setText("13");
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("13（+5）"));
    // The window goes: the file the user added stands again, as it is on
    // disk, by the name it was added by.
    holder.setWindowModified(false);
    QVERIFY(holder.close());
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("駅前.aplan"));
    QCOMPARE(CellOf(table, kUnitsRow, 1).text, QString("12（+4）"));
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
             ToQString(plan::FileColumnNote(path.toStdString())));
    // And once more in a window that then opens another plan file: the
    // added file keeps its column beside the window's.
    windows_.push_back(std::make_unique<Form1>());
    Form1& again = *windows_.back();
    again.show();
    QVERIFY(again.Document().Open(path));
    QCOMPARE(table.model()->columnCount(), 2);
    QVERIFY(again.Document().Open(folder.filePath("別.aplan")));
    QCOMPARE(table.model()->columnCount(), 3);
    QCOMPARE(table.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
             QString("駅前.aplan"));
  }

  // A window's column is drawn up with the window's own assumptions, as a
  // file's column is with the file's: a window holding a plan of its own
  // assumptions and a copy of its file under another name agree in every
  // row of the projection.
  void aWindowsColumnProjectsWithItsOwnAssumptions() {
    QTemporaryDir folder;
    Form1& window = Calculated({});
    const QString path = folder.filePath("前提.aplan");
    QVERIFY(window.Document().SaveTo(path));
    QVERIFY(QProcess::execute(
                "sed", {"-i", "-e", "s/^Vacancy=5$/Vacancy=20/", "-e", "s/^TaxRate=0$/TaxRate=30/",
                        "-e", "s/^Years=35$/Years=12/", path}) == 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray lines = written.readAll();
    QVERIFY2(lines.contains("\nVacancy=20\n") && lines.contains("\nTaxRate=30\n") &&
                 lines.contains("\nYears=12\n"),
             lines.constData());
    QVERIFY(window.Document().Open(path));
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    const QString copy = folder.filePath("写し.aplan");
    QVERIFY(QFile::copy(path, copy));
    ShowPlanComparison(window);
    ComparisonWindow& comparison = *PlanComparison();
    comparison.AddFiles({copy});
    const QTableView& table = *comparison.Table();
    QCOMPARE(table.model()->columnCount(), 2);
    // Rows with figures, the year with none in twelve years (the dead
    // cross) the dash in both.
    int figures = 0;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
      const QString header = table.model()->headerData(row, Qt::Vertical).toString();
      if (!header.startsWith("長期収支")) continue;
      const QString window_cell = table.model()->index(row, 0).data().toString();
      if (window_cell != "—") ++figures;
      QCOMPARE(table.model()->index(row, 1).data().toString(), window_cell);
    }
    QVERIFY(figures > 0);
  }

  // Two plans of one name are told apart by their files' names, and two
  // without a name or file by a number, in the table and in the chart.
  void plansOfOneNameAreToldApart() {
    QTemporaryDir folder;
    Form1& first = Calculated({});
    Form1& second = Calculated({{plan::kUnits, "10"}});
    Calculated({{plan::kUnits, "9"}});
    Calculated({{plan::kUnits, "7"}});
    // Both named 駅前, each in a file of its own.
    for (const auto& [window, name] :
         {std::pair{&first, "案A.aplan"}, std::pair{&second, "案B.aplan"}}) {
      const QString path = folder.filePath(name);
      QVERIFY(window->Document().SaveTo(path));
      QVERIFY(QProcess::execute("sed", {"-i", "1a Name=駅前", path}) == 0);
      QVERIFY(window->Document().Open(path));
    }
    ShowPlanComparison(first);
    const QTableView& table = *PlanComparison()->Table();
    QStringList headers;
    for (int i = 0; i < table.model()->columnCount(); ++i)
      headers << table.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString untitled = ToQString(plan::kUntitledPlan);
    QCOMPARE(headers,
             QStringList({"駅前 (案A.aplan)", "駅前 (案B.aplan)", untitled, untitled + " 2"}));
    auto* view = PlanComparison()->findChild<QChartView*>("ComparisonChart");
    QVERIFY(view != nullptr);
    QStringList legend;
    // As the legend draws its rich text, the blanks kept as no-break spaces.
    for (QAbstractSeries* line : view->chart()->series()) {
      QTextDocument drawn;
      drawn.setHtml(line->name());
      legend << drawn.toPlainText().replace(QChar(0xA0), ' ');
    }
    QCOMPARE(legend, headers);
    QStringList printed;
    for (const plan::ComparedPlan& compared : PlanComparison()->Plans())
      printed << ToQString(compared.title);
    QCOMPARE(printed, headers);
    // On paper and in the workbook, as in the window.
    const QString pdf = folder.filePath("比較.pdf");
    QCOMPARE(SaveComparisonPdf(pdf, PlanComparison()->Plans(), QDate(2027, 1, 4)), QString());
    const QString text = testing::ToolOutput("pdftotext", {"-layout", pdf, "-"});
    for (const QString& header : headers.mid(0, 2) + QStringList{untitled + " 2"})
      QVERIFY2(text.contains(header), qPrintable(header + "\n" + text));
    const QString book = folder.filePath("比較.xlsx");
    QCOMPARE(SaveComparisonWorkbook(book, PlanComparison()->Plans(), QDate(2027, 1, 4)), QString());
    QStringList cells;
    for (const testing::Worksheet& sheet : testing::ReadWorkbook(book))
      for (const testing::Cell& cell : sheet.cells) cells << cell.value.toString();
    for (const QString& header : headers) QVERIFY2(cells.contains(header), qPrintable(header));
  }

  // More windows than columns: the comparison names the plans it leaves
  // out, and the first of them takes the place of a window that closes.
  void plansBeyondTheColumnsWaitAndAreNamed() {
    std::vector<Form1*> opened;
    for (int units = 1; units <= 8; ++units)
      opened.push_back(&Calculated({{plan::kUnits, std::to_string(units).c_str()}}));
    ShowPlanComparison(*opened.front());
    ComparisonWindow& comparison = *PlanComparison();
    const QTableView& table = *comparison.Table();
    QCOMPARE(table.model()->columnCount(), static_cast<int>(plan::kMostComparedPlans));
    const std::vector<std::string> left_out = {std::string(plan::kUntitledPlan) + " 7",
                                               std::string(plan::kUntitledPlan) + " 8"};
    QCOMPARE(comparison.StatusText(),
             ToQString(plan::WindowPlansNotShownMessage(left_out, plan::kMostComparedPlans)));
    QCOMPARE(CellOf(table, kUnitsRow, 5).text, QString("6（+5）"));

    opened[1]->setWindowModified(false);
    QVERIFY(opened[1]->close());
    QCOMPARE(table.model()->columnCount(), static_cast<int>(plan::kMostComparedPlans));
    QCOMPARE(CellOf(table, kUnitsRow, 5).text, QString("7（+6）"));
    opened[2]->setWindowModified(false);
    QVERIFY(opened[2]->close());
    QCOMPARE(CellOf(table, kUnitsRow, 5).text, QString("8（+7）"));
    QCOMPARE(comparison.StatusText(), QString());
  }

  void theChartDrawsALineForEachPlanWithFigures() {
    Form1& worked = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    Calculated({{plan::kRepaymentYears, "0"}});
    ShowPlanComparison(worked);
    auto* view = PlanComparison()->findChild<QChartView*>("ComparisonChart");
    QVERIFY(view != nullptr);
    QCOMPARE(view->accessibleName(), ToQString(plan::kComparisonChartName));
    // The failed plan has no line; the two others are told apart by colour
    // and by dash pattern, each named in the legend.
    const QList<QAbstractSeries*> series = view->chart()->series();
    QCOMPARE(series.size(), 2);
    const auto* first = qobject_cast<QLineSeries*>(series[0]);
    const auto* second = qobject_cast<QLineSeries*>(series[1]);
    QCOMPARE(first->name(), ToQString(plan::kUntitledPlan));
    QCOMPARE(first->count(), 35);
    QVERIFY(first->pen().color() != second->pen().color());
    QVERIFY(first->pen().style() != second->pen().style() ||
            first->pen().dashPattern() != second->pen().dashPattern());
    // The legend shows each line's own dashes beside its name, and the
    // years are counted in fives, as on the printed chart.
    QCOMPARE(view->chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
    const QList<QAbstractAxis*> years = view->chart()->axes(Qt::Horizontal);
    QCOMPARE(years.size(), 1);
    const auto* year_axis = qobject_cast<const QValueAxis*>(years.front());
    QVERIFY(year_axis != nullptr);
    QCOMPARE(year_axis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(year_axis->tickInterval(), 5.0);
    QCOMPARE(year_axis->tickAnchor(), 0.0);
    // The cumulative of the last year, as the table's summary row has it.
    QCOMPARE(QString::number(first->at(first->count() - 1).y(), 'f', 1),
             CellOf(*PlanComparison()->Table(), "累計（最終年）", 0).text);
  }

  // With no plan to draw, the chart says why, and its axes carry no
  // figures; a line drawn brings them back.
  void anEmptyChartSaysWhyAndHasNoTickLabels() {
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    Form1& failed = Calculated({{plan::kRepaymentYears, "0"}});
    ShowPlanComparison(failed);
    auto* view = PlanComparison()->findChild<QChartView*>("ComparisonChart");
    QVERIFY(view != nullptr);
    QVERIFY(view->chart()->series().isEmpty());
    QCOMPARE(view->chart()->title(), ToQString(plan::kComparisonChartEmptyNote));
    const auto labelled = [&] {
      QStringList shown;
      for (const QAbstractAxis* axis : view->chart()->axes())
        if (axis->labelsVisible()) shown << axis->titleText();
      return shown;
    };
    QCOMPARE(labelled(), QStringList());
    Calculated({});
    QTRY_COMPARE(view->chart()->series().size(), 1);
    QCOMPARE(view->chart()->title(), QString());
    QCOMPARE(labelled().size(), 2);
  }

  void theTableIsReadWithItsHeadersAndClosesByEsc() {
    Form1& worked = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    OpenFrom(worked);
    ComparisonWindow* comparison = PlanComparison();
    QVERIFY(QTest::qWaitForWindowExposed(comparison));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(comparison->Table());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), ToQString(plan::kComparisonTableName));
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->columnCount(), 2);
    const int units = RowOf(*comparison->Table(), kUnitsRow);
    QAccessibleTableCellInterface* cell = cells->cellAt(units, 1)->tableCellInterface();
    // Qt makes each header cell anew and leaves it to whoever asked; in the
    // accessibility cache, as a screen reader's bridge puts it, it is freed.
    QAccessibleInterface* row_header = cell->rowHeaderCells().value(0);
    QAccessibleInterface* column_header = cell->columnHeaderCells().value(0);
    QAccessible::uniqueId(row_header);
    QAccessible::uniqueId(column_header);
    QCOMPARE(row_header->text(QAccessible::Name), QString("入力：世帯数"));
    // Two plans without a name: the second is told apart by a number.
    QCOMPARE(column_header->text(QAccessible::Name), ToQString(plan::kUntitledPlan) + " 2");
    // The figure as the cell's name, the difference in its description.
    QAccessibleInterface* differing = cells->cellAt(units, 1);
    QCOMPARE(differing->text(QAccessible::Name), QString("10"));
    QCOMPARE(differing->text(QAccessible::Description), ToQString(plan::DiffersFromFirstBy("+2")));
    QCOMPARE(cells->cellAt(units, 0)->text(QAccessible::Description), QString());

    QVERIFY(QTest::qWaitForWindowActive(comparison));
    // The keyboard starts in the table, not on the first button, and the
    // table shows it by a ring inside its edge, gone once the keyboard is
    // on a button.
    QTableView& shown = *comparison->Table();
    QCOMPARE(QApplication::focusWidget(), &shown);
    const QPoint edge(0, shown.viewport()->height() - 1);
    const QColor with_focus = testing::RenderedColour(shown.viewport(), edge);
    comparison->findChild<QPushButton*>("AddPlanFiles")->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(!shown.hasFocus());
    const QColor without = testing::RenderedColour(shown.viewport(), edge);
    QVERIFY2(testing::Contrast(with_focus, without) >= 3.0,
             qPrintable(with_focus.name() + " " + without.name()));
    shown.setFocus(Qt::TabFocusReason);
    QTest::keyClick(comparison, Qt::Key_Escape);
    QVERIFY(!comparison->isVisible());
    // Opened again from another window: the same window, its columns kept.
    OpenFrom(*windows_.back());
    QCOMPARE(PlanComparison(), comparison);
    QVERIFY(QTest::qWaitForWindowActive(comparison));
    QCOMPARE(comparison->Table()->model()->columnCount(), 2);
    QTest::keySequence(comparison, QKeySequence(Qt::CTRL | Qt::Key_W));
    QVERIFY(!comparison->isVisible());
  }

  // Put away, the comparison follows the plans with the keyboard's cell
  // kept (the table is put on it when shown, see the AT-SPI test of what a
  // reader hears meanwhile); shown again, the keyboard is on that cell,
  // moved along when a column before it left.
  void aHiddenComparisonKeepsItsCell() {
    Form1& worked = Calculated({});
    Form1& other = Calculated({{plan::kUnits, "10"}});
    Form1& third = Calculated({});
    OpenFrom(worked);
    ComparisonWindow& comparison = *PlanComparison();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTableView& table = *comparison.Table();
    const int income = RowOf(table, kIncomeRow);
    table.setCurrentIndex(table.model()->index(income, 2));
    QTest::keyClick(&comparison, Qt::Key_Escape);
    QVERIFY(!comparison.isVisible());

    QVERIFY(testing::ShowAndActivate(other));
    testing::Retype(*testing::Text1(other, plan::kUnits), "12");
    QTest::mouseClick(testing::Comd(other), Qt::LeftButton);
    // The first column leaves: the kept cell moves along with its plan.
    LeavePlanComparison(worked);
    Q_UNUSED(third);
    comparison.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comparison));
    QCOMPARE(table.currentIndex().row(), income);
    QCOMPARE(table.currentIndex().column(), 1);
    QCOMPARE(CellOf(table, kUnitsRow, 0).text, QString("12"));
  }

  // 「印刷…」 and 「PDFに保存…」: buttons with access keys, and keys of the
  // whole window, offered only while there is a column to print; the
  // copy's key, like its button, leaves the clipboard alone without one.
  void printAndPdfAreOfferedWhileThereAreColumns() {
    Form1& worked = Calculated({});
    OpenFrom(worked);
    ComparisonWindow& comparison = *PlanComparison();
    auto* print = comparison.findChild<QPushButton*>("PrintComparison");
    auto* pdf = comparison.findChild<QPushButton*>("SaveComparisonPdf");
    QVERIFY(print != nullptr && pdf != nullptr);
    QCOMPARE(print->text(), ToQString(plan::WithAccessKey(plan::kPrintCommand, 'P')));
    QCOMPARE(pdf->text(), ToQString(plan::WithAccessKey(plan::kSavePdfCommand, 'F')));
    QVERIFY(print->isEnabled());
    QVERIFY(pdf->isEnabled());

    comparison.RemoveColumn(0);
    QVERIFY(!print->isEnabled());
    QVERIFY(!pdf->isEnabled());
    // Nor do their keys ask for anything (a disabled button takes no
    // access key).
    QSignalSpy print_asked(&comparison, &ComparisonWindow::PrintAsked);
    QSignalSpy pdf_asked(&comparison, &ComparisonWindow::SavePdfAsked);
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTest::keySequence(&comparison, QKeySequence::Print);
    QTest::keySequence(&comparison, QKeySequence::Save);
    QCOMPARE(print_asked.count(), 0);
    QCOMPARE(pdf_asked.count(), 0);
    QVERIFY(!comparison.findChild<QPushButton*>("CopyComparison")->isEnabled());
    QApplication::clipboard()->setText("what the user copied");
    QTest::keySequence(&comparison, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(QApplication::clipboard()->text(), QString("what the user copied"));
  }

  // Ctrl+P shows the comparison's two pages in the preview, landscape; Esc
  // leaves it and the comparison is still there.
  void printShowsAllPagesInThePreview() {
    Form1& worked = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    OpenFrom(worked);
    ComparisonWindow& comparison = *PlanComparison();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    bool previewed = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          QCOMPARE(preview.windowTitle(), ToQString(plan::kPrintPreviewTitle));
          auto* pages = preview.findChild<QPrintPreviewWidget*>();
          QVERIFY(pages != nullptr);
          QTRY_COMPARE(pages->pageCount(), 3);
          QCOMPARE(pages->orientation(), QPageLayout::Landscape);
          QTest::keyClick(&preview, Qt::Key_Escape);
          QTRY_VERIFY(!preview.isVisible());
        },
        &previewed);
    QTest::keySequence(&comparison, QKeySequence::Print);
    QVERIFY(previewed);
    QVERIFY(comparison.isVisible());
  }

  // Ctrl+S asks where, offering 「計画の比較.pdf」 in the folder the program
  // saves in, and writes the comparison there; a save that fails (a full
  // disk, by the button's access key this time) says so with why.
  void thePdfCommandWritesTheComparisonOrSaysWhyNot() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Form1& worked = Calculated({});
    Calculated({{plan::kUnits, "10"}});
    OpenFrom(worked);
    ComparisonWindow& comparison = *PlanComparison();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    const QString path = folder.filePath("比較.pdf");
    QString offered;
    bool chosen = false;
    testing::WhenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
          offered = dialog.selectedFiles().value(0);
          testing::ChooseFile(dialog, path);
        },
        &chosen);
    QTest::keySequence(&comparison, QKeySequence::Save);
    QVERIFY(chosen);
    QCOMPARE(offered,
             QDir(DefaultFolder()).filePath(ToQString(plan::kComparisonFileStem) + ".pdf"));
    const QString text = testing::ToolOutput("pdftotext", {path, "-"});
    QVERIFY2(text.contains(ToQString(plan::kUntitledPlan)) && text.contains("10（+2）") &&
                 text.contains(ToQString(plan::kComparisonChartName)),
             qPrintable(text));

    const plan::testing::TinyFileSystem disk(folder.path().toStdString(), 64 * 1024);
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    QVERIFY(plan::testing::FillUp(disk.Path()));
    const QString full = QString::fromStdString(disk.Path()) + "/比較.pdf";
    testing::ShownMessage shown;
    chosen = false;
    testing::WhenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
          testing::CloseNextMessageBox(&shown);
          testing::ChooseFile(dialog, full);
        },
        &chosen);
    // The offscreen platform does not give the activation back after a
    // dialog, as a window manager does.
    comparison.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QTest::keyClick(&comparison, Qt::Key_F, Qt::AltModifier);
    // The button clicks itself a moment later, as it shows it is pressed.
    QTRY_VERIFY(chosen);
    QTRY_COMPARE(shown.text, ToQString(plan::AsSentence(plan::kPdfSaveFailedHeadline)));
    QVERIFY2(shown.informative_text.contains("ディスクの空き容量が足りません"),
             qPrintable(shown.informative_text));
    QVERIFY(shown.plain_text_only);
    QVERIFY(!QFileInfo::exists(full));
  }

 private:
  // Ctrl+K in the plan window, active as the user has it.
  static void OpenFrom(Form1& window) {
    QVERIFY(testing::ShowAndActivate(window));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_K));
  }

  // A new plan window with the worked example, changed by the edits, and
  // calculated.
  Form1& Calculated(std::initializer_list<std::pair<int, const char*>> edits) {
    windows_.push_back(std::make_unique<Form1>());
    Form1& window = *windows_.back();
    window.show();
    testing::TypeWorkedExample(window);
    for (const auto& [field, text] : edits) testing::Text1(window, field)->setText(text);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    return window;
  }

  std::vector<std::unique_ptr<Form1>> windows_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ComparisonWindowTest)
#include "comparison_window_test.moc"
