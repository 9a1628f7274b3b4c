// The comparison of plans on paper, read back with the PDF tools people
// use: the table on one A4 landscape page for two plans and for six, the
// plans' names as they were typed, the marks of difference, the dash with
// a note of its reason, the chart on the next page with its legend, and a
// save that fails leaving the file it would have replaced as it was.

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_plan.h"
#include "calc/plan_figures.h"
#include "tiny_file_system.h"
#include "ui/outputs/comparison_page.h"
#include "window_test_support.h"
#include "wording/comparison_page_text.h"
#include "wording/comparison_text.h"
#include "wording/comparison_window_text.h"
#include "wording/document_text.h"
#include "wording/failure_message.h"
#include "wording/page_text.h"
#include "worked_example.h"

namespace ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QDate kPrintDate(2026, 12, 20);

// A plan as a window holds it: the worked example with changes typed over
// it, calculated; a failed one and a stale one have no figures and say why.
plan::ComparedPlan Plan(std::string title,
                        const std::vector<std::pair<int, std::string>>& changes = {},
                        bool stale = false) {
  plan::MemoryPlanSheet sheet = plan::testing::WorkedExampleSheet(changes);
  plan::ComparedPlan compared;
  compared.title = std::move(title);
  for (std::size_t i = 0; i < plan::kInputFields.size(); ++i)
    compared.inputs[i] = sheet.InputText(plan::kInputFields[i]);
  if (const auto failure = plan::CalculatePlan(sheet)) {
    compared.why_no_figures = plan::FailureReason(*failure, sheet);
  } else if (stale) {
    compared.why_no_figures = plan::kInputsChangedNotice;
  } else {
    compared.figures = plan::FiguresOfCompletedPlan(sheet);
    compared.completed = std::move(sheet);
  }
  return compared;
}

// A text without its blanks and line breaks: a cell or a note read across
// lines reads as one.
QString Squeezed(QString text) {
  text.removeIf([](QChar c) { return c.isSpace(); });
  return text;
}

QString PageText(const QString& path, int page) {
  return Squeezed(testing::ToolOutput(
      "pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"}));
}

int PageCount(const QString& path) {
  static const QRegularExpression pages("Pages:\\s+(\\d+)\\n");
  return pages.match(testing::ToolOutput("pdfinfo", {path})).captured(1).toInt();
}

// The table's pages, every page but the chart's last one, as one text.
QString TableText(const QString& path) {
  QString text;
  for (int page = 1; page < PageCount(path); ++page) text += PageText(path, page);
  return text;
}

QString ChartText(const QString& path) { return PageText(path, PageCount(path)); }

// The PDF is the table's pages (the plans' rows over two or more) and the
// chart's, A4 landscape, titled as the comparison; its lines and words are
// vectors and text, no picture.
bool A4LandscapePagesOfTextAndVectors(const QString& path) {
  const QString info = testing::ToolOutput("pdfinfo", {path});
  const QStringList images =
      testing::ToolOutput("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts);
  const bool right = PageCount(path) >= 3 &&
                     info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")) &&
                     info.contains(QRegularExpression("Title:\\s+計画の比較\\n")) &&
                     images.size() == 2;  // the list's heading and its rule
  if (!right) qWarning() << info << images;
  return right;
}

class ComparisonPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }

  void twoPlansOnLandscapePagesWithTheirDifferences() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前"),
                                                   Plan("10戸案", {{plan::kUnits, "10"}})};
    const QString path = folder_.filePath("two.pdf");
    QCOMPARE(SaveComparisonPdf(path, plans, kPrintDate), QString());

    QVERIFY(A4LandscapePagesOfTextAndVectors(path));

    const QString table = TableText(path);
    for (const QString& text :
         {QString("計画の比較"), QString("2026年12月20日"), QString("駅前"), QString("10戸案"),
          QString("世帯数"), QString("年間収入"), QString("表面利回り"), QString("長期収支"),
          // The differences as the window shows them, composed the one way.
          ToQString(plan::CellWithDifference("10", "+2")),
          ToQString(plan::CellWithDifference("900", "+180"))}) {
      QVERIFY2(table.contains(Squeezed(text)), qPrintable(text + "\n" + table));
    }
    // Both plans calculated, every name and text whole: no note, no mark.
    QVERIFY2(!table.contains("※"), qPrintable(table));

    const QString chart = ChartText(path);
    for (const QString& text : {ToQString(plan::kComparisonChartName), QString("駅前"),
                                QString("10戸案"), QString("万円"), QString("年目")}) {
      QVERIFY2(chart.contains(text), qPrintable(text + "\n" + chart));
    }
  }

  void sixPlansWithAFailedAndAStaleOne() {
    const QString long_name = QString(40, QChar(0x9577));  // 「長長長…」
    const std::vector<plan::ComparedPlan> plans = {
        Plan("駅前"),
        Plan("10戸案", {{plan::kUnits, "10"}}),
        Plan("返済0年", {{plan::kRepaymentYears, "0"}}),
        Plan("<b>古い案</b>", {}, true),
        Plan(long_name.toStdString(), {{plan::kUnits, "9"}}),
        Plan("35年案", {{plan::kRepaymentYears, "35"}}),
    };
    const QString path = folder_.filePath("six.pdf");
    QCOMPARE(SaveComparisonPdf(path, plans, kPrintDate), QString());
    QVERIFY(A4LandscapePagesOfTextAndVectors(path));
    QVERIFY(testing::NumberedInReadableType(path));

    const QString table = TableText(path);
    // Every name as it was typed, markup and all; the long one cut with
    // 「…」 at the head of its column and whole in its note.
    for (const char* title : {"駅前", "10戸案", "返済0年", "<b>古い案</b>", "35年案"})
      QVERIFY2(table.contains(QString::fromUtf8(title)), title);
    QVERIFY(table.contains("…"));
    static const QRegularExpression name_note("※(\\d+)" +
                                              ToQString(plan::kComparedPlanNameCaption));
    const QRegularExpressionMatch noted = name_note.match(table);
    QVERIFY2(noted.hasMatch(), qPrintable(table));
    const QString whole_name = Squeezed(ToQString(plan::CutFigureNote(
        noted.captured(1).toInt(), plan::kComparedPlanNameCaption, long_name.toStdString())));
    QVERIFY2(table.contains(whole_name), qPrintable(whole_name + "\n" + table));
    QVERIFY(table.contains(ToQString(plan::CellWithDifference("9", "+1"))));

    // The failed and the stale plan show the dash with a mark, and the foot
    // says why once for each reason.
    const std::string failed_reason = plans[2].why_no_figures;
    const std::string stale_reason = plans[3].why_no_figures;
    QVERIFY(table.contains("—"));
    for (const std::string& reason : {failed_reason, stale_reason}) {
      static const QRegularExpression note("※(\\d+)「—」の理由:");
      bool found = false;
      for (const QRegularExpressionMatch& m : note.globalMatch(table)) {
        const QString whole =
            Squeezed(ToQString(plan::DashReasonNote(m.captured(1).toInt(), reason)));
        if (!table.contains(whole)) continue;
        QCOMPARE(table.count(whole), 1);
        found = true;
      }
      QVERIFY2(found, reason.c_str());
    }

    // The chart: a line for each plan with figures, named in the legend;
    // the two without named under it.
    const QString chart = ChartText(path);
    for (const char* title : {"駅前", "10戸案", "35年案"})
      QVERIFY2(chart.contains(QString::fromUtf8(title)), qPrintable(chart));
    QVERIFY(chart.contains(Squeezed(ToQString(
        plan::PlansWithoutLineNote(std::vector<std::string>{plans[2].title, plans[3].title})))));
  }

  // On a page that does not hold the whole table its rows go on over the
  // next, each page headed by the plans' names, a block never split, the
  // type no smaller and every page numbered.
  void aSmallPageTakesTheTableOverPagesBlockByBlock() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前"),
                                                   Plan("10戸案", {{plan::kUnits, "10"}})};
    const QString path = folder_.filePath("small.pdf");
    {
      QPdfWriter pdf(path);
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
      QVERIFY(PrintComparison(pdf, plans, kPrintDate));
    }
    QVERIFY(testing::NumberedInReadableType(path));
    const std::vector<testing::PrintedPage> pages = testing::PrintedPages(path);
    // The table's pages, and the chart's after them.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QVERIFY(pages.back().text.contains(ToQString(plan::kComparisonChartName)));
    std::map<std::string, std::set<std::size_t>> pages_of_block;
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
      const QSet<QString> cells = testing::LaidOutCells(pages[i].text);
      QVERIFY2(cells.contains("駅前") && cells.contains("10戸案"), qPrintable(pages[i].text));
      for (const plan::ComparisonRow& row : plan::ComparisonRows(plans)) {
        if (cells.contains(ToQString(row.caption)))
          pages_of_block[std::string(row.block)].insert(i);
      }
    }
    QVERIFY(pages_of_block.size() > 1);
    for (const auto& [block, on] : pages_of_block) QVERIFY2(on.size() == 1, block.c_str());
  }

  void noPlanWithAProjectionSaysWhyInsteadOfTheChart() {
    const std::vector<plan::ComparedPlan> plans = {Plan("古い案", {}, true),
                                                   Plan("返済0年", {{plan::kRepaymentYears, "0"}})};
    const QString path = folder_.filePath("none.pdf");
    QCOMPARE(SaveComparisonPdf(path, plans, kPrintDate), QString());
    const QString chart = ChartText(path);
    QVERIFY2(chart.contains(Squeezed(ToQString(plan::kNoComparedProjection))), qPrintable(chart));
  }

  // A disk that is full: the save fails and says why, the file it would
  // have replaced keeps its content, and nothing of the new one is left.
  void aFailedSaveLeavesTheOldFile() {
    const std::vector<plan::ComparedPlan> plans = {Plan("駅前"), Plan("10戸案")};
    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(), 64 * 1024);
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    const QString tiny = QString::fromStdString(disk.Path());
    const QString path = tiny + "/計画の比較.pdf";
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write("old\n"), 4);
    old.close();
    QVERIFY(plan::testing::FillUp(disk.Path()));
    const QStringList before = QDir(tiny).entryList(QDir::AllEntries | QDir::Hidden);

    const QString details = SaveComparisonPdf(path, plans, kPrintDate);
    QVERIFY2(Squeezed(details).contains(Squeezed(path)) &&
                 details.contains("ディスクの空き容量が足りません"),
             qPrintable(details));
    QCOMPARE(QString::fromStdString(plan::testing::FileContent(path.toStdString())),
             QString("old\n"));
    QCOMPARE(QDir(tiny).entryList(QDir::AllEntries | QDir::Hidden), before);
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ComparisonPageTest)
#include "comparison_page_test.moc"
