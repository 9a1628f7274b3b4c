// The window and the printed page are both made from the one description
// of the sheet: a control described there is built in the window and drawn
// on the page, at the same place, and the page leaves out what it is told
// to (the button).

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "calc/memory_plan_sheet.h"
#include "ui/main_window/sheet_widgets.h"
#include "ui/outputs/plan_page.h"
#include "ui/widgets/form_layout.h"

namespace ui {
namespace {

// The sheet drawn as the page draws it, one pixel to the window's pixel.
QImage PageImage(std::span<const SheetControl> controls) {
  QImage image(ToPixels(kLaidOutArea).size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
  PaintSheet(painter, controls, plan::MemoryPlanSheet());
  return image;
}

// Whether anything is drawn in the place (and the pixel around it, where a
// line's or a border's pen reaches).
bool Inked(const QImage& image, const TwipRect& place) {
  const QRect pixels = ToPixels(place).adjusted(-1, -1, 1, 1) & image.rect();
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    }
  }
  return false;
}

// Controls of two kinds added in a part of the sheet that is empty.
std::vector<SheetControl> WithAddedControls() {
  std::vector<SheetControl> controls(SheetControls().begin(), SheetControls().end());
  controls.push_back({ControlKind::Note,
                      6,
                      {9600, 6360, 2400, kFieldHeight},
                      kFieldFont,
                      std::nullopt,
                      "追加した注記"});
  controls.push_back({ControlKind::Line, 7, {9600, 6150, 2400, kPenTwips}});
  return controls;
}

class SheetDescription : public QObject {
  Q_OBJECT

 private slots:
  void addedControlsAppearInTheWindowAndOnThePage() {
    const std::vector<SheetControl> controls = WithAddedControls();
    QWidget area;
    BuildSheetWidgets(controls, area);
    const QImage page = PageImage(controls);
    const QImage before = PageImage(SheetControls());
    for (const SheetControl& control : controls) {
      const QString name = ControlName(control);
      auto* widget = area.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
      QVERIFY2(widget != nullptr, qPrintable(name));
      QCOMPARE(widget->geometry(), ToPixels(control.place));
      QCOMPARE(Inked(page, control.place), control.on_page);
    }
    QCOMPARE(area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
             static_cast<qsizetype>(controls.size()));
    for (std::size_t i = SheetControls().size(); i < controls.size(); ++i) {
      QVERIFY(!Inked(before, controls[i].place));
    }
    QCOMPARE(area.findChild<QLabel*>("Label6")->text(), QString("追加した注記"));
  }

  // What the page leaves out it draws nothing for: without the button
  // entry, the page is the same.
  void thePageLeavesOutTheButton() {
    std::vector<SheetControl> without;
    for (const SheetControl& control : SheetControls()) {
      if (control.kind != ControlKind::Button) without.push_back(control);
    }
    QCOMPARE(without.size() + 1, SheetControls().size());
    QCOMPARE(PageImage(without), PageImage(SheetControls()));
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::SheetDescription)
#include "sheet_description_test.moc"
