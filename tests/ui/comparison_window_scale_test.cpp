// The window 「計画の比較」 on small and full-HD screens at the scale factors
// of dense screens (1366×768 at QT_SCALE_FACTOR 2, 1920×1080 at 2.5): never
// larger than the screen's free area, its title bar on the screen; its
// contents scroll up and down, never sideways, and every button, the table
// and the chart come into view as they take the keyboard, the table with a
// few rows and the chart whole.

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QtTest>

#include "chart_modules_linked.h"
#include "ui/charts/comparison_chart.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"

namespace ui {
namespace {

using testing::ShownPart;

class ComparisonWindowScale : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(testing::ComparisonChartLinked()); }

  void fitsTheScreenAndScrolls() {
    Form1 other;
    other.show();
    testing::TypeWorkedExample(other);
    QTest::mouseClick(testing::Comd(other), Qt::LeftButton);
    Form1 window;
    QVERIFY(testing::ShowAndActivate(window));
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    ShowPlanComparison(window);
    ComparisonWindow& comparison = *PlanComparison();
    QVERIFY(QTest::qWaitForWindowActive(&comparison));
    QCOMPARE(comparison.Table()->model()->columnCount(), 2);
    const QRect free = comparison.screen()->availableGeometry();
    QVERIFY2(free.contains(comparison.frameGeometry()),
             qPrintable(QString("%1,%2 %3×%4")
                            .arg(comparison.frameGeometry().x())
                            .arg(comparison.frameGeometry().y())
                            .arg(comparison.frameGeometry().width())
                            .arg(comparison.frameGeometry().height())));
    auto* scroll = comparison.findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());

    QTableView& table = *comparison.Table();
    QWidget* chart = comparison.findChild<QWidget*>("ComparisonChart");
    QVERIFY(chart != nullptr);
    // Every button, the table and the chart, one after the other by Tab,
    // each brought into view: the table its full width with a few rows,
    // the chart whole.
    QSet<QWidget*> reached;
    QTRY_VERIFY(scroll->widget()->isAncestorOf(QApplication::focusWidget()));
    QWidget* first = QApplication::focusWidget();
    do {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(scroll->widget()->isAncestorOf(focused));
      reached.insert(focused);
      const QSize wanted =
          focused == &table ? QSize(table.width(), table.minimumHeight()) : focused->size();
      QTRY_VERIFY2(ShownPart(*scroll, *focused).width() >= wanted.width() &&
                       ShownPart(*scroll, *focused).height() >= wanted.height(),
                   qPrintable(focused->objectName()));
      QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && reached.size() < 50);
    for (QPushButton* button : comparison.findChildren<QPushButton*>()) {
      if (button->isEnabled()) QVERIFY2(reached.contains(button), qPrintable(button->objectName()));
    }
    QVERIFY(reached.contains(&table));
    QVERIFY(reached.contains(chart));
    QVERIFY(table.minimumHeight() > 5 * table.verticalHeader()->defaultSectionSize());
    delete PlanComparison();
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::ComparisonWindowScale)
#include "comparison_window_scale_test.moc"
