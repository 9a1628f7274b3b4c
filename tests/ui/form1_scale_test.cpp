// Borders and fills on whole device pixels at the scale factor the test runs
// at (QT_SCALE_FACTOR): every border as thick on one side as on the other,
// every fill inside its border.

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"

namespace ui {
namespace {

// The run of one colour from a pixel along a direction.
int RunLength(const QImage& image, QPoint from, QPoint step, const QColor& colour) {
  int length = 0;
  for (QPoint at = from; image.rect().contains(at) && image.pixelColor(at) == colour; at += step) {
    ++length;
  }
  return length;
}

class Form1Scale : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
    ratio_ = window_->devicePixelRatioF();
    line_ = std::max(1.0, std::floor(ratio_));
    image_ = window_->grab().toImage();
  }
  void cleanup() { window_.reset(); }

  void resultBordersAreEvenAndFillsInside_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("green Lbl(1)") << 1 << QColor(128, 255, 128);
    QTest::newRow("white Lbl(2)") << 2 << QColor(Qt::white);
    QTest::newRow("green Lbl(15)") << 15 << QColor(128, 255, 128);
    QTest::newRow("white Lbl(33)") << 33 << QColor(Qt::white);
    QTest::newRow("yellow Lbl(61)") << 61 << QColor(255, 255, 128);
  }

  void resultBordersAreEvenAndFillsInside() {
    QFETCH(int, field);
    QFETCH(QColor, fill);
    const QRect box = DeviceRect(testing::Lbl(*window_, field));
    const QColor black(Qt::black);
    const int middle_y = box.center().y();
    const int middle_x = box.center().x();
    // Across the middle row and down the middle column: border, fill, border.
    QCOMPARE(RunLength(image_, {box.left(), middle_y}, {1, 0}, black), line_);
    QCOMPARE(RunLength(image_, {box.right(), middle_y}, {-1, 0}, black), line_);
    QCOMPARE(RunLength(image_, {box.center().x(), box.top()}, {0, 1}, black), line_);
    QCOMPARE(RunLength(image_, {box.center().x(), box.bottom()}, {0, -1}, black), line_);
    QCOMPARE(image_.pixelColor(box.left() + line_, middle_y), fill);
    QCOMPARE(image_.pixelColor(box.right() - line_, middle_y), fill);
    QCOMPARE(image_.pixelColor(middle_x, box.top() + line_), fill);
    QCOMPARE(image_.pixelColor(middle_x, box.bottom() - line_), fill);
    // Nothing of the fill outside the border.
    QVERIFY(image_.pixelColor(box.left() - 1, middle_y) != fill);
    QVERIFY(image_.pixelColor(box.right() + 1, middle_y) != fill);
    QVERIFY(image_.pixelColor(middle_x, box.top() - 1) != fill);
    QVERIFY(image_.pixelColor(middle_x, box.bottom() + 1) != fill);
  }

  // The button's bevel: a black frame, then a light edge at the top and left
  // as wide as the dark one at the bottom and right.
  void buttonBevelIsEven() {
    const QRect box = DeviceRect(testing::Comd(*window_));
    const int y = box.center().y();
    const int x = box.center().x() - box.width() / 4;  // clear of the caption
    QCOMPARE(RunLength(image_, {box.left(), y}, {1, 0}, Qt::black), line_);
    QCOMPARE(RunLength(image_, {box.right(), y}, {-1, 0}, Qt::black), line_);
    QCOMPARE(RunLength(image_, {x, box.top()}, {0, 1}, Qt::black), line_);
    QCOMPARE(RunLength(image_, {x, box.bottom()}, {0, -1}, Qt::black), line_);
    const QColor light = image_.pixelColor(box.left() + line_, y);
    const QColor dark = image_.pixelColor(box.right() - line_, y);
    QVERIFY(light != dark);
    QCOMPARE(RunLength(image_, {box.left() + line_, y}, {1, 0}, light), line_);
    QCOMPARE(RunLength(image_, {box.right() - line_, y}, {-1, 0}, dark), line_);
    QCOMPARE(RunLength(image_, {x, box.top() + line_}, {0, 1}, light), line_);
    QCOMPARE(RunLength(image_, {x, box.bottom() - line_}, {0, -1}, dark), line_);
  }

  void separatorLinesAreOnePixelHigh() {
    for (int number = 1; number <= 6; ++number) {
      const QRect line = DeviceRect(testing::Line(*window_, number));
      QCOMPARE(RunLength(image_, {line.center().x(), line.top()}, {0, 1}, Qt::black), line_);
    }
  }

 private:
  // A widget's outline in the window's device pixels, as it is snapped.
  QRect DeviceRect(const QWidget* widget) const {
    const QPointF origin = QPointF(widget->mapTo(window_.get(), QPoint(0, 0))) * ratio_;
    const QPointF end = origin + QPointF(widget->width(), widget->height()) * ratio_;
    return QRect(QPoint(std::lround(origin.x()), std::lround(origin.y())),
                 QPoint(std::lround(end.x()) - 1, std::lround(end.y()) - 1));
  }

  std::unique_ptr<Form1> window_;
  qreal ratio_ = 1.0;
  int line_ = 1;
  QImage image_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1Scale)
#include "form1_scale_test.moc"
