// The window 「投資指標」: built when first asked for, following the plan
// through completed and failed calculations, readable in any palette and
// by screen readers; the block 「投資指標」 after the copied plan.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "ui/calculate_button.h"
#include "ui/form1.h"
#include "ui/form_layout.h"
#include "ui/indicators_window.h"
#include "ui/plan_output.h"
#include "window_test_support.h"

namespace ui {
namespace {

QLabel* Figure(const QWidget& window, const QString& name) {
  return window.findChild<QLabel*>(name);
}

QColor TextColour(const QLabel* box) { return box->palette().color(QPalette::WindowText); }

class IndicatorsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() { window_.reset(); }

  void builtOnlyWhenFirstOpened() {
    QCOMPARE(window_->Output().Indicators(), nullptr);
    QVERIFY(window_->findChild<IndicatorsWindow*>() == nullptr);
    QCOMPARE(window_->Output().ShowIndicatorsAction()->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_I));
    // In the menu 「表示」.
    auto* bar = window_->findChild<QMenuBar*>("MenuBar");
    QVERIFY(bar != nullptr);
    const QList<QAction*> menus = bar->actions();
    const auto view = std::find_if(menus.begin(), menus.end(),
                                   [](QAction* menu) { return menu->text() == "表示(&V)"; });
    QVERIFY(view != menus.end());
    QVERIFY((*view)->menu()->actions().contains(window_->Output().ShowIndicatorsAction()));
    QTest::keyClick(testing::Text1(*window_, 1), Qt::Key_I, Qt::ControlModifier);
    IndicatorsWindow* indicators = window_->Output().Indicators();
    QVERIFY(indicators != nullptr);
    QVERIFY(indicators->isVisible());
    QCOMPARE(indicators->windowTitle(), QString("投資指標"));
    // Nothing calculated yet: nothing to show, greyed.
    QVERIFY(indicators->Greyed());
    QCOMPARE(Figure(*indicators, "GrossYield")->text(), QString());
  }

  void followsEveryCalculation() {
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    QCOMPARE(Figure(indicators, "DebtServiceCoverage")->text(), QString("2.68"));
    QCOMPARE(Figure(indicators, "OwnFunds")->text(), QString("800"));
    QCOMPARE(Figure(indicators, "Stress(100,1)")->text(), QString("379"));
    QCOMPARE(Figure(indicators, "Stress(70,0)")->text(), QString("196"));
    QCOMPARE(TextColour(Figure(indicators, "GrossYield")), QColor(Qt::black));

    // An input changed after the calculation greys them, unchanged.
    testing::Text1(*window_, 2)->setText("600");
    QVERIFY(indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    testing::Text1(*window_, 2)->setText("500");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());

    // A failed calculation greys the figures of the last plan, unchanged.
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    testing::Text1(*window_, 27)->setText("abc");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    QCOMPARE(TextColour(Figure(indicators, "GrossYield")), kStaleText);
    QVERIFY(testing::Contrast(kStaleText, Qt::white) >= 4.5);

    // The next completed one brings it back.
    testing::Text1(*window_, 27)->setText("30");
    testing::Text1(*window_, 5)->setText("7");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());
    QVERIFY(Figure(indicators, "GrossYield")->text() != QString("12.41%"));
  }

  // A negative stress cell is red and keeps its minus; every figure is
  // black or red on white whatever the palette, readable at 4.5:1.
  void negativeCellsAreRedWithTheirSign() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 5)->setText("3");  // a low rent
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    int negatives = 0;
    for (QLabel* box : indicators.findChildren<QLabel*>(QRegularExpression("^Stress\\("))) {
      const QColor text = TextColour(box);
      const QColor background = box->palette().color(QPalette::Window);
      QCOMPARE(background, QColor(Qt::white));
      QVERIFY2(testing::Contrast(text, background) >= 4.5, qPrintable(box->objectName()));
      // 「4.39999999999998」 is shown whole, never cut.
      QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
      if (box->text().startsWith('-')) {
        ++negatives;
        QVERIFY(text.red() > 150 && text.green() == 0 && text.blue() == 0);
      } else {
        QCOMPARE(text, QColor(Qt::black));
      }
    }
    QVERIFY(negatives > 0);
    QApplication::setPalette(QPalette());
  }

  void explainedAndNamedForScreenReaders() {
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QLabel* gross = Figure(indicators, "GrossYield");
    QCOMPARE(gross->accessibleName(), QString("表面利回り"));
    QVERIFY(!gross->toolTip().isEmpty());
    QCOMPARE(gross->textFormat(), Qt::PlainText);
    QLabel* cell = Figure(indicators, "Stress(90,1)");
    QCOMPARE(cell->accessibleName(), QString("入居率 90%・金利 +1%"));
    QVERIFY(cell->accessibleDescription().contains("入居率 90%・金利 +1%"));
    QVERIFY(!cell->toolTip().isEmpty());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&indicators);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
  }

  void theCopiedPlanEndsWithTheFigures() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    const auto menu =
        window_->ContextMenuAt(testing::LayoutArea(*window_)->mapToGlobal(QPoint(1010, 5)));
    const QList<QAction*> actions = menu->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(),
                        [](QAction* a) { return a->text() == "投資指標(&I)"; }));
    window_->Output().CopyPlanAction()->trigger();
    const QString text = QApplication::clipboard()->text();
    QVERIFY(text.contains("\n\n投資指標\n表面利回り\t12.41%\n"));
    QVERIFY(text.endsWith("入居率 70%\t196\t172\t136\t100\n"));

    // A failed plan copies no figures (copied as it is, past the question).
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    testing::Text1(*window_, 27)->setText("abc");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().CopyPlan();
    QVERIFY(!QApplication::clipboard()->text().contains("表面利回り"));
  }

 private:
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::IndicatorsWindowTest)
#include "indicators_window_test.moc"
