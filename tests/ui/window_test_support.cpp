#include "window_test_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "worked_example.h"

namespace ui::testing {

void CloseNextMessageBox(ShownMessage* shown) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    *shown = {box->windowTitle(), box->text(), box->informativeText()};
    poll->stop();
    poll->deleteLater();
    box->button(QMessageBox::Ok)->click();
  });
  poll->start();
}

bool ShowAndActivate(Form1& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeWorkedExample(Form1& window) {
  for (const auto& [field, text] : plan::testing::kWorkedExampleInputs) {
    window.Text1(field)->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
}

QColor RenderedColour(QWidget* widget, QPoint at) {
  return widget->grab().toImage().pixelColor(at);
}

}  // namespace ui::testing
