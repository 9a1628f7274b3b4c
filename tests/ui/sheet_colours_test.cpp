// The sheet's colours for low vision: 「見やすい配色」 and the desktop's
// high-contrast palettes, measured on what the window draws; the choice kept
// for the next window; a stale result told apart by its form.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "calc/plan_fields.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/sheet_colours.h"
#include "window_test_support.h"

namespace ui {
namespace {

using testing::Contrast;
using testing::RenderedColour;
using testing::RenderedTextContrast;

QAction* ReadableColours(const Form1& window) {
  return window.findChild<QAction*>("ReadableColours");
}

// What failed, for the message of a check: the control and the contrast.
QByteArray Failure(const QWidget* control, const char* role, double contrast) {
  return QString("%1 %2: %3:1").arg(control->objectName(), role).arg(contrast, 0, 'f', 2).toUtf8();
}

// The colour just outside a control, where the window's background shows.
QColor AroundOf(QWidget* control) {
  QWidget* area = control->window()->findChild<QWidget*>("LaidOutArea");
  return RenderedColour(area, control->mapTo(area, QPoint(-3, control->height() / 2)));
}

// The contrast of a control's focus ring, `ring_at` pixels in from its left
// edge, with the background inside it, once the control has the focus.
double FocusRingContrast(QWidget* control, Qt::FocusReason reason, int ring_at) {
  control->setFocus(reason);
  if (!QTest::qWaitFor([control] { return control->hasFocus(); })) return 1.0;
  return Contrast(RenderedColour(control, {ring_at, control->height() / 2}),
                  RenderedColour(control, {6, 6}));
}

class SheetColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { desktop_ = QApplication::palette(); }
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() {
    ReadableColours(*window_)->setChecked(false);
    window_.reset();
    QApplication::setPalette(desktop_);
  }

  // Every colour role of the sheet, as drawn: each text on its background
  // (the figures fresh and stale, the captions, the notes, the inputs) at
  // 4.5:1, each border, line, the button's outline and the focus rings at
  // 3:1, in 「見やすい配色」 and under high-contrast palettes, which the
  // sheet follows when the desktop switches to one, chosen or not.
  void everyColourReads_data() {
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("palette");  // 0 the desktop's, 1 high contrast dark, 2 light
    QTest::newRow("見やすい配色") << true << 0;
    QTest::newRow("high contrast, white on black") << false << 1;
    QTest::newRow("high contrast, black on white") << false << 2;
    QTest::newRow("見やすい配色, high contrast") << true << 1;
  }
  void everyColourReads() {
    QFETCH(bool, readable);
    QFETCH(int, palette);
    ReadableColours(*window_)->setChecked(readable);
    if (palette != 0) QApplication::setPalette(testing::HighContrastPalette(palette == 1));
    QTRY_COMPARE(Look(), palette != 0 ? SheetLook::HighContrast : SheetLook::Readable);
    QWidget* area = testing::LayoutArea(*window_);
    for (BoxLabel* box : area->findChildren<BoxLabel*>()) {
      if (box->text().isEmpty()) box->setText("8888");
      const double text = RenderedTextContrast(box);
      QVERIFY2(text >= 4.5, Failure(box, "text", text));
      if (box->objectName().startsWith("Lbl")) {
        box->SetStale(true);
        const double stale = RenderedTextContrast(box);
        QVERIFY2(stale >= 4.5, Failure(box, "stale text", stale));
        // The caret's result, as the keyboard brings it there.
        const double ring = FocusRingContrast(box, Qt::ShortcutFocusReason, 2);
        QVERIFY2(ring >= 3.0, Failure(box, "focus ring", ring));
      }
      if (box->objectName().startsWith("Label3") || box->objectName().startsWith("Label4")) {
        continue;  // the notes have no border
      }
      const double border =
          Contrast(RenderedColour(box, {0, box->height() / 2}), RenderedColour(box, {4, 4}));
      QVERIFY2(border >= 3.0, Failure(box, "border", border));
    }
    for (const int index : plan::kInputFields) {
      QLineEdit* field = testing::Text1(*window_, index);
      field->setText("8888");
      const double text = RenderedTextContrast(field);
      QVERIFY2(text >= 4.5, Failure(field, "text", text));
      const QColor edge = RenderedColour(field, {0, field->height() / 2});
      const double border =
          std::min(Contrast(edge, RenderedColour(field, {6, 6})), Contrast(edge, AroundOf(field)));
      QVERIFY2(border >= 3.0, Failure(field, "border", border));
      const double ring = FocusRingContrast(field, Qt::TabFocusReason, 1);
      QVERIFY2(ring >= 3.0, Failure(field, "focus ring", ring));
    }
    for (int number = 1; number <= 6; ++number) {
      QFrame* line = testing::Line(*window_, number);
      const double shown = Contrast(RenderedColour(line, {line->width() / 2, 0}), AroundOf(line));
      QVERIFY2(shown >= 3.0, Failure(line, "line", shown));
    }
    CalculateButton* button = testing::Comd(*window_);
    for (const bool focused : {false, true}) {
      if (focused) button->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE(button->hasFocus(), focused);
      const double outline =
          Contrast(RenderedColour(button, {0, button->height() / 2}), AroundOf(button));
      QVERIFY2(outline >= 3.0, Failure(button, "outline", outline));
      // Inside the bevel and the dotted focus frame, left of the caption.
      const QPoint face_at(7, button->height() / 2);
      const double caption = RenderedTextContrast(button, face_at, 8);
      QVERIFY2(caption >= 4.5, Failure(button, "caption", caption));
      if (focused) {
        const double frame = Contrast(RenderedColour(button, face_at),
                                      RenderedColour(button, {4, button->height() / 2}));
        QVERIFY2(frame >= 3.0, Failure(button, "focus frame", frame));
      }
    }
  }

  // The button's outline stands out from the window on any desktop, in the
  // sheet's own look too: black on a light palette, light on a dark one.
  void buttonOutlineShowsOnAnyPalette_data() {
    QTest::addColumn<int>("palette");  // 0 the desktop's, 1 dark, 2 and 3 high contrast
    QTest::newRow("light") << 0;
    QTest::newRow("dark") << 1;
    QTest::newRow("high contrast, white on black") << 2;
    QTest::newRow("high contrast, black on white") << 3;
  }
  void buttonOutlineShowsOnAnyPalette() {
    QFETCH(int, palette);
    if (palette == 1) QApplication::setPalette(testing::DarkPalette());
    if (palette >= 2) QApplication::setPalette(testing::HighContrastPalette(palette == 2));
    QTRY_COMPARE(Look(), palette >= 2 ? SheetLook::HighContrast : SheetLook::Default);
    QTRY_COMPARE(window_->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    CalculateButton* button = testing::Comd(*window_);
    const QColor outline = RenderedColour(button, {0, button->height() / 2});
    const double shown = Contrast(outline, AroundOf(button));
    QVERIFY2(shown >= 3.0, Failure(button, "outline", shown));
    if (palette == 0) QCOMPARE(outline, QColor(Qt::black));
  }

  // A soft dark theme is no high-contrast one: the sheet keeps its pastels,
  // and comes back to them when the desktop leaves high contrast.
  void onlyHighContrastPalettesReplaceThePastels() {
    const QColor pink(255, 192, 255);
    QLineEdit* field = testing::Text1(*window_, 1);
    const QPoint inside(field->width() / 2, field->height() / 2);
    QApplication::setPalette(testing::DarkPalette());
    QTRY_COMPARE(window_->palette().color(QPalette::Window), QColor(53, 53, 53));
    QCOMPARE(Look(), SheetLook::Default);
    QCOMPARE(RenderedColour(field, inside), pink);
    QApplication::setPalette(testing::HighContrastPalette(true));
    QTRY_COMPARE(RenderedColour(field, inside), QColor(Qt::black));
    QApplication::setPalette(desktop_);
    QTRY_COMPARE(RenderedColour(field, inside), pink);
  }

  // 「見やすい配色」 in the menu 「表示」 is read as a check item, its mark
  // heard off as well as on.
  void readableColoursIsReadAsACheckItem() {
    QAction* readable = ReadableColours(*window_);
    QMenu* view = nullptr;
    for (QMenu* menu : window_->findChildren<QMenu*>()) {
      if (menu->actions().contains(readable)) view = menu;
    }
    QVERIFY(view != nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* item = menu->child(static_cast<int>(view->actions().indexOf(readable)));
    QVERIFY(item != nullptr);
    QCOMPARE(item->object(), readable);
    QCOMPARE(item->role(), QAccessible::CheckBox);
    QCOMPARE(item->text(QAccessible::Name), QString("見やすい配色(C)"));
    QCOMPARE(item->parent()->object(), view);
    for (const bool on : {false, true, false}) {
      readable->setChecked(on);
      QVERIFY(item->state().checkable);
      QCOMPARE(static_cast<bool>(item->state().checked), on);
    }
    // Chosen by a reader's action, as by the menu.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(readable->isChecked());
  }

  // 「見やすい配色」 keeps the hues, darker: the repayment red, the fee blue;
  // the choice is kept for the next window, and so is taking it back.
  void readableColoursAreKeptForTheNextWindow() {
    const auto text_colour = [](const Form1& window, int index) {
      return testing::Lbl(window, index)->palette().color(QPalette::WindowText);
    };
    QCOMPARE(text_colour(*window_, 26), kRepaymentText);
    ReadableColours(*window_)->setChecked(true);
    const QColor red = text_colour(*window_, 26);
    const QColor blue = text_colour(*window_, 44);
    QVERIFY(red != kRepaymentText);
    QCOMPARE(red.hue(), kRepaymentText.hue());
    QCOMPARE(blue.hue(), kFeeText.hue());
    QVERIFY(Contrast(red, Qt::white) >= 4.5);
    QVERIFY(Contrast(blue, Qt::white) >= 4.5);

    window_ = std::make_unique<Form1>();
    QVERIFY(ReadableColours(*window_)->isChecked());
    QCOMPARE(text_colour(*window_, 26), red);
    ReadableColours(*window_)->setChecked(false);
    QCOMPARE(text_colour(*window_, 26), kRepaymentText);
    window_ = std::make_unique<Form1>();
    QVERIFY(!ReadableColours(*window_)->isChecked());
  }

  // The help's text shows that it has the focus, by a ring that stands out
  // from its background, on the desktop's palette and a high-contrast one.
  void helpTextShowsItsFocus_data() {
    QTest::addColumn<bool>("high_contrast");
    QTest::newRow("desktop") << false;
    QTest::newRow("high contrast") << true;
  }
  void helpTextShowsItsFocus() {
    QFETCH(bool, high_contrast);
    if (high_contrast) QApplication::setPalette(testing::HighContrastPalette(true));
    QTRY_COMPARE(Look(), high_contrast ? SheetLook::HighContrast : SheetLook::Default);
    QTest::keyClick(testing::Text1(*window_, 1), Qt::Key_F1);
    auto* help = window_->findChild<QDialog*>("HelpWindow");
    QVERIFY(help != nullptr);
    auto* text = help->findChild<QPlainTextEdit*>("HelpText");
    QVERIFY(text != nullptr);
    QWidget* viewport = text->viewport();
    const QPoint edge(0, viewport->height() / 2);
    const QPoint inside(viewport->width() - 8, viewport->height() - 8);
    text->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(text->hasFocus());
    const double ring = Contrast(RenderedColour(viewport, edge), RenderedColour(viewport, inside));
    QVERIFY2(ring >= 3.0, Failure(text, "focus ring", ring));
    // Without the focus the edge is the text's background.
    help->findChild<QAbstractButton*>()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!text->hasFocus());
    QCOMPARE(RenderedColour(viewport, edge), RenderedColour(viewport, inside));
    help->close();
  }

  // A result left from before is italic as well as grey; a new calculation
  // makes it upright again.
  void staleResultIsDrawnItalic() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    BoxLabel* result = testing::Lbl(*window_, plan::kYear30Accumulated);
    QVERIFY(!result->FitText().font.italic());
    const QImage fresh = result->grab().toImage();
    testing::Text1(*window_, 1)->setText("6000");
    QVERIFY(result->Stale());
    QVERIFY(result->FitText().font.italic());
    // Drawn slanted: the grey figure's pixels are not the upright ones.
    const QImage stale = result->grab().toImage();
    const auto ink = [](const QImage& image) {
      QList<QPoint> inked;
      for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
          if (image.pixelColor(x, y) != image.pixelColor(4, image.height() / 2)) {
            inked << QPoint(x, y);
          }
        }
      }
      return inked;
    };
    QVERIFY(ink(fresh) != ink(stale));
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!result->FitText().font.italic());
  }

 private:
  // The look the window's sheet is drawn in now.
  SheetLook Look() const { return window_->findChild<SheetColours*>()->Look(); }

  QPalette desktop_;
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::SheetColoursTest)
#include "sheet_colours_test.moc"
