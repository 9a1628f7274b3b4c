// The window 「投資指標」 on a full-HD screen at the scale factors of dense
// screens (QT_SCALE_FACTOR 2 and 2.5): never larger than the screen's free
// area; at 2 the figures and the note on greyed figures show whole, at
// 2.5 the window scrolls, and whatever takes the keyboard is brought into
// view.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ui/figure_windows/indicators_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"
#include "wording/plan_figures.h"

namespace ui {
namespace {

using testing::ShownPart;

class IndicatorsWindowScale : public QObject {
  Q_OBJECT

 private slots:
  void fitsTheScreenAndScrolls() {
    Form1 window;
    QVERIFY(testing::ShowAndActivate(window));
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    testing::Text1(window, 2)->setText("600");  // greyed, with the note
    window.Output().ShowIndicators();
    IndicatorsWindow& indicators = *window.Output().Indicators();
    QVERIFY(QTest::qWaitForWindowActive(&indicators));
    QVERIFY(indicators.Greyed());
    const QRect free = indicators.screen()->availableGeometry();
    QVERIFY(free.contains(indicators.frameGeometry()));
    auto* scroll = indicators.findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    const qreal scale = indicators.devicePixelRatioF();
    const QString greyed_note = QString::fromUtf8(
        plan::kFiguresGreyedNote.data(), static_cast<qsizetype>(plan::kFiguresGreyedNote.size()));
    QLabel* note = nullptr;
    for (QLabel* label : indicators.findChildren<QLabel*>()) {
      if (label->text() == greyed_note) note = label;
    }
    QVERIFY(note != nullptr && note->isVisible());
    // Never wider than its figures ask: they scroll only up and down.
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    if (scale < 2.25) {
      QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
      QCOMPARE(ShownPart(*scroll, *note).size(), note->size());
    } else {
      QVERIFY(scroll->verticalScrollBar()->isVisible());
    }
    // Every figure comes into view when it takes the keyboard.
    QTRY_VERIFY(scroll->widget()->isAncestorOf(QApplication::focusWidget()));
    QWidget* first = QApplication::focusWidget();
    do {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(scroll->widget()->isAncestorOf(focused));
      QTRY_COMPARE(ShownPart(*scroll, *focused).size(), focused->size());
      QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first);
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::IndicatorsWindowScale)
#include "indicators_window_scale_test.moc"
