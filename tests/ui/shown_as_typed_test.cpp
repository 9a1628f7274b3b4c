// A plan's name and a typed text that look like markup show as they were
// typed wherever the program shows them: the plan window's title and its
// recent files, the windows 「投資指標」, 「長期収支」, 「相続税の試算」 and
// 「計画の比較」 (their labels, status lines, tooltips, table headers and
// chart legends), the messages, the PDF pages of the plan and of the
// comparison, and their workbooks.
#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "chart_modules_linked.h"
#include "ui/charts/comparison_chart.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/indicators_window.h"
#include "ui/figure_windows/input_fields_box.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/input_field.h"
#include "window_test_support.h"
#include "workbook_reading.h"

namespace ui {
namespace {

// What each name has in it, shown however Qt reads it: where a name is
// taken for markup, this shows without the rest of the name around it.
const QString kMark = "太字";
// The plan's file, and a file that is no plan, named in markup too (a file
// name holds no slash, so no closing tag).
const QString kPlanFile = "<img src=x>計画.aplan";
const QString kBrokenFile = "<img src=x>壊れた計画.aplan";

// What a label shows: its text, or the text its markup renders to where it
// is rich text or left to Qt to guess and looks like it.
QString AsShown(const QLabel& label) {
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (!rich) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

// The texts a chart draws (its legend's names, its axes' titles) as they
// show.
QStringList ChartTexts(const QChartView& chart) {
  QStringList texts;
  for (const QGraphicsItem* item : chart.scene()->items()) {
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
      texts << text->toPlainText();
  }
  return texts;
}

// Each text of the widget and its children that the user reads and that
// shows any of the name: the labels, the tooltips (of widgets, of items and
// of table headers) and the texts a chart draws.
QStringList ShownTexts(const QWidget& window) {
  QStringList shown;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets.append(child);
  for (const QWidget* widget : widgets) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) shown << AsShown(*label);
    shown << testing::ToolTipAsShown(widget->toolTip());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      const QAbstractItemModel& model = *view->model();
      for (int row = 0; row < model.rowCount(); ++row) {
        shown << testing::ToolTipAsShown(
            model.headerData(row, Qt::Vertical, Qt::ToolTipRole).toString());
        for (int column = 0; column < model.columnCount(); ++column)
          shown << testing::ToolTipAsShown(
              model.index(row, column).data(Qt::ToolTipRole).toString());
      }
      for (int column = 0; column < model.columnCount(); ++column)
        shown << testing::ToolTipAsShown(
            model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
    }
    if (const auto* chart = qobject_cast<const QChartView*>(widget)) shown << ChartTexts(*chart);
  }
  shown.removeIf([](const QString& text) { return !text.contains(kMark); });
  return shown;
}

// The first text shown that has some of the name without the whole of it
// as typed, or nothing.
QString NotAsTyped(const QStringList& shown, const QString& name) {
  for (const QString& text : shown) {
    if (!text.contains(name)) return text;
  }
  return {};
}

// The pages of a PDF as pdftotext reads them.
QStringList Pages(const QString& path) {
  QStringList pages = testing::ToolOutput("pdftotext", {path, "-"}).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// Types the text over the field's, as a keyboard of any script does: keys
// that carry their text (QTest types Latin-1 alone).
void TypeOver(QLineEdit& field, const QString& text) {
  field.setFocus();
  field.selectAll();
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &typed);
}

class ShownAsTypedTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(testing::ComparisonChartLinked());
    QVERIFY(testing::KeepSettingsIn(settings_));
  }

  void everyWindowPageAndSheetShowsTheNameAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("tags") << "<b>太字</b>の案";
    QTest::newRow("entities") << "&lt;太字&gt;&amp;案";
  }

  void everyWindowPageAndSheetShowsTheNameAsTyped() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Named in 「物件名…」, whose prompt is plain text, and saved.
    auto window = NamedPlan(name);
    QVERIFY(window != nullptr);
    const QString plan_file = folder.filePath(kPlanFile);
    QVERIFY(window->Document().SaveTo(plan_file));
    QVERIFY2(window->windowHandle()->title().startsWith(name + " (" + kPlanFile + ")"),
             qPrintable(window->windowHandle()->title()));
    QMenu* recent = window->Document().RecentFilesMenu();
    emit recent->aboutToShow();
    QVERIFY(!recent->actions().isEmpty());
    QCOMPARE(testing::ToolTipAsShown(recent->actions().front()->toolTip()),
             QFileInfo(plan_file).absoluteFilePath());

    // The windows beside the plan, each titled with it.
    PlanOutput& output = window->Output();
    output.ShowIndicators();
    output.ShowProjection();
    output.ShowEstate();
    ShowPlanComparison(*window);
    ComparisonWindow* comparison = PlanComparison();
    QVERIFY(comparison != nullptr);
    const QList<QWidget*> figures{output.Indicators(), output.Projection(), output.Estate()};
    for (QWidget* titled : figures) {
      QVERIFY(QTest::qWaitForWindowExposed(titled));
      QVERIFY2(titled->windowHandle()->title().contains(name),
               qPrintable(titled->windowHandle()->title()));
    }
    QVERIFY(QTest::qWaitForWindowExposed(comparison));

    // 「計画の比較」: the column's header, its tooltip as a pointer over it
    // shows it, and the chart's legend.
    const QTableView& table = *comparison->Table();
    QCOMPARE(table.model()->columnCount(), 1);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), name);
    QHeaderView& header = *table.horizontalHeader();
    const QPoint on_header(header.sectionViewportPosition(0) + 5, header.height() / 2);
    QHelpEvent hover(QEvent::ToolTip, on_header, header.viewport()->mapToGlobal(on_header));
    QApplication::sendEvent(header.viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(testing::ToolTipAsShown(), name);
    QToolTip::hideText();
    const auto* chart = comparison->findChild<QChartView*>("ComparisonChart");
    QVERIFY(chart != nullptr);
    QTRY_VERIFY2(ChartTexts(*chart).contains(name), qPrintable(ChartTexts(*chart).join('|')));

    // The plan's PDF, a header of the name on every page and the name as
    // the document's title; the comparison's, the name on all its pages.
    const QString plan_pdf = folder.filePath("plan.pdf");
    QVERIFY(SaveBy([&] { output.SavePdfAction()->trigger(); }, plan_pdf));
    const QStringList plan_pages = Pages(plan_pdf);
    QCOMPARE(plan_pages.size(), 8);
    for (const QString& page : plan_pages) QVERIFY2(page.contains(name), qPrintable(page));
    QVERIFY(testing::ToolOutput("pdfinfo", {plan_pdf}).contains(name));
    const QString comparison_pdf = folder.filePath("comparison.pdf");
    QVERIFY(SaveBy([&] { comparison->findChild<QPushButton*>("SaveComparisonPdf")->click(); },
                   comparison_pdf));
    const QStringList comparison_pages = Pages(comparison_pdf);
    QCOMPARE(comparison_pages.size(), 3);
    for (const QString& page : comparison_pages) QVERIFY2(page.contains(name), qPrintable(page));

    // The workbooks: the name in the plan's cell and in every worksheet's
    // page header (where a 「&」 is doubled, the header's codes starting
    // with one), and at the head of the comparison's column.
    const QString plan_workbook = folder.filePath("plan.xlsx");
    QVERIFY(SaveBy([&] { output.SaveWorkbookAction()->trigger(); }, plan_workbook));
    const std::vector<testing::Worksheet> sheets = testing::ReadWorkbook(plan_workbook);
    QVERIFY(!sheets.empty());
    QVERIFY(std::any_of(sheets.begin(), sheets.end(), [&](const testing::Worksheet& sheet) {
      return testing::FindText(sheet, name) != nullptr;
    }));
    for (const testing::Worksheet& sheet : sheets)
      QCOMPARE(sheet.page["header_left"].toString().replace("&&", "&"), name);
    const QString comparison_workbook = folder.filePath("comparison.xlsx");
    QVERIFY(SaveBy([&] { comparison->findChild<QPushButton*>("SaveComparisonWorkbook")->click(); },
                   comparison_workbook));
    const std::vector<testing::Worksheet> compared = testing::ReadWorkbook(comparison_workbook);
    QCOMPARE(compared.size(), std::size_t{1});
    QVERIFY(testing::FindText(compared.front(), name) != nullptr);

    // Typed as a figure of 「長期収支」 and 「相続税の試算」: their status lines
    // quote it as typed.
    const QList<QWidget*> typed_into{output.Projection(), output.Estate()};
    for (QWidget* typed : typed_into) {
      auto* fields = typed->findChild<InputFieldsBox*>();
      QVERIFY(fields != nullptr);
      auto* first = qobject_cast<QLineEdit*>(fields->Input(0));
      QVERIFY(first != nullptr);
      TypeOver(*first, name);
    }
    // A status line of the comparison names the plan file, added again.
    comparison->AddFiles({plan_file});
    QVERIFY2(comparison->StatusText().contains(kPlanFile), qPrintable(comparison->StatusText()));
    // A message names the file that is not a plan.
    const QString broken = folder.filePath(kBrokenFile);
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("not a plan\n") > 0);
    QVERIFY(file.flush());
    file.close();
    testing::ShownMessage message;
    testing::CloseNextMessageBox(&message);
    QVERIFY(!window->Document().Open(broken));
    QTRY_VERIFY(!message.text.isEmpty());
    QVERIFY(message.plain_text_only);
    QVERIFY2((message.text + message.informative_text).contains(kBrokenFile),
             qPrintable(message.text + '\n' + message.informative_text));

    // Whatever shows some of the name shows all of it, as typed.
    const QList<QWidget*> windows{window.get(), output.Indicators(), output.Projection(),
                                  output.Estate(), comparison};
    for (const QWidget* shown : windows) {
      const QStringList texts = ShownTexts(*shown);
      const QString wrong = NotAsTyped(texts, name);
      QVERIFY2(wrong.isEmpty(), qPrintable(shown->objectName() + ": " + wrong));
    }
    for (QWidget* typed : typed_into)
      QVERIFY2(!ShownTexts(*typed).isEmpty(), qPrintable(typed->objectName()));
    window->setWindowModified(false);
  }

  // A run of blanks in a name stays in the legend, as in the table.
  void theLegendKeepsTheBlanksOfAName() {
    const QString name = "駅前  12戸 案";
    auto window = NamedPlan(name);
    QVERIFY(window != nullptr);
    ShowPlanComparison(*window);
    const auto* chart = PlanComparison()->findChild<QChartView*>("ComparisonChart");
    QVERIFY(chart != nullptr);
    QTRY_VERIFY2(ChartTexts(*chart).contains(name), qPrintable(ChartTexts(*chart).join('|')));
    window->setWindowModified(false);
  }

  void cleanup() { delete PlanComparison(); }

 private:
  // A plan window with the worked example calculated, named in 「物件名…」
  // (whose prompt is plain text); none when it could not be named.
  static std::unique_ptr<Form1> NamedPlan(const QString& name) {
    auto window = std::make_unique<Form1>();
    if (!testing::ShowAndActivate(*window)) return nullptr;
    testing::TypeWorkedExample(*window);
    QTest::mouseClick(testing::Comd(*window), Qt::LeftButton);
    bool plain = true;
    bool named = false;
    testing::WhenOpen<QInputDialog>(
        [&](QInputDialog& dialog) {
          for (const QLabel* label : dialog.findChildren<QLabel*>())
            plain = plain && label->textFormat() == Qt::PlainText;
          dialog.setTextValue(name);
          dialog.accept();
        },
        &named);
    window->Document().PlanNameAction()->trigger();
    if (!named || !plain || window->Document().PlanName() != name || !window->PlanCurrent())
      return nullptr;
    return window;
  }

  // Saves by the command, choosing path in the dialog it opens; whether
  // the file is there.
  static bool SaveBy(const std::function<void()>& command, const QString& path) {
    bool chosen = false;
    testing::WhenOpen<QFileDialog>([&](QFileDialog& dialog) { testing::ChooseFile(dialog, path); },
                                   &chosen);
    command();
    return chosen && QFileInfo::exists(path);
  }

  QTemporaryDir settings_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ShownAsTypedTest)
#include "shown_as_typed_test.moc"
