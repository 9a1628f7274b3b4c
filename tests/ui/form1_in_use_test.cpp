// The window as people use it: a small screen, long numbers, a failed run
// left on the screen, Qt's own texts in Japanese, a dark desktop and a
// screen reader's view.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "ui/main_window/form1.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/qt_translations.h"
#include "window_test_support.h"

namespace ui {
namespace {

using testing::ShownMessage;

using testing::Contrast;
using testing::DarkPalette;
using testing::RenderedTextContrast;

class Form1InUse : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() { window_.reset(); }

  // On an 800×600 screen the caret's field and its caption are always in
  // view: when the window shrinks, after Tab to the button, after the
  // message about an empty field far above, and after the Tab from the
  // button wraps to the top.
  void caretFieldStaysInViewOnASmallScreen() {
    // Made smaller with the caret on the button, the window scrolls to it.
    testing::Comd(*window_)->setFocus();
    window_->resize(800, 600);
    QVERIFY(testing::ShownPart(*window_).contains(testing::Comd(*window_)->geometry()));
    testing::Text1(*window_, 1)->setFocus();
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->clear();
    testing::Text1(*window_, 27)->setFocus();
    QTest::keyClick(testing::Text1(*window_, 27), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), testing::Comd(*window_));
    QVERIFY(testing::ShownPart(*window_).contains(testing::Comd(*window_)->geometry()));

    const QRect cost_and_caption =
        testing::Text1(*window_, 1)->geometry() | testing::Label1(*window_, 10)->geometry();
    QVERIFY(!testing::ShownPart(*window_).contains(cost_and_caption));
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::keyClick(testing::Comd(*window_), Qt::Key_Space);
    QTRY_VERIFY(!shown.text.isEmpty());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 1));
    QVERIFY(testing::ShownPart(*window_).contains(cost_and_caption));

    testing::Comd(*window_)->setFocus();
    QVERIFY(!testing::ShownPart(*window_).contains(cost_and_caption));
    QTest::keyClick(testing::Comd(*window_), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 1));
    QVERIFY(testing::ShownPart(*window_).contains(cost_and_caption));

    // A Tab jump down to the land area brings it in with its caption 「坪」.
    testing::Text1(*window_, 8)->setFocus();
    QTest::keyClick(testing::Text1(*window_, 8), Qt::Key_Tab);
    QVERIFY(testing::ShownPart(*window_).contains(testing::Text1(*window_, 17)->geometry() |
                                                  testing::Label2(*window_, 3)->geometry()));
  }

  // A twenty-digit building cost gives results wider than their fields:
  // each is either shown whole (closer letters or a smaller font, never
  // below 8 pt) or shows its end after 「…」 with the whole text as tooltip;
  // a negative number keeps its sign in front.
  void longResultsAreNeverCutSilently() {
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->setText("-99999999999999999999");
    testing::Text1(*window_, 25)->setText("99999999999999999999");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    int fitted = 0;
    int cut = 0;
    int signed_cut = 0;
    for (int i = 1; i <= 61; ++i) {
      auto* field = testing::Lbl(*window_, i);
      const BoxLabel::Fit fit = field->FitText();
      QVERIFY(fit.font.pointSizeF() >= 8.0);
      if (!fit.cut) {
        QCOMPARE(fit.shown, field->text());
        QVERIFY(QFontMetricsF(fit.font).horizontalAdvance(fit.shown) <=
                field->contentsRect().width());
        if (fit.font != field->font()) ++fitted;
        continue;
      }
      ++cut;
      // The end after 「…」, behind the sign of a negative number.
      const qsizetype mark = fit.shown.indexOf(QChar(0x2026));
      QVERIFY2(mark == 0 || (mark == 1 && fit.shown.front() == '-'), qPrintable(fit.shown));
      QVERIFY(field->text().startsWith(fit.shown.left(mark)));
      QVERIFY(field->text().endsWith(fit.shown.mid(mark + 1)));
      if (field->text().startsWith('-')) {
        QVERIFY2(fit.shown.startsWith('-'), qPrintable(fit.shown));
        ++signed_cut;
      }
      // A screen reader reads the whole figure, after the field's caption.
      QAccessibleTextInterface* read =
          QAccessible::queryAccessibleInterface(field)->textInterface();
      QVERIFY(read != nullptr);
      QCOMPARE(read->text(0, read->characterCount()), field->text());
      QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(field, &hover);
      QCOMPARE(testing::ToolTipAsShown(), field->text());
      QToolTip::hideText();
    }
    QVERIFY(fitted > 0);
    QVERIFY(cut > 0);
    QVERIFY(signed_cut > 0);
    // A field that fits as it is has no tooltip.
    auto* small = testing::Lbl(*window_, 10);
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), small->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(small, &hover);
    QVERIFY(!hover.isAccepted());
  }

  // After a failure the fields the run did not reach are greyed and the
  // copied plan says first that it failed; a complete run clears both.
  void failedRunLeavesItsStaleFieldsGreyed() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    const QColor fresh = testing::RenderedColour(testing::Lbl(*window_, 61), {8, 8});

    testing::Text1(*window_, 23)->setText("五");  // stops at the management fee, Lbl(14)
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QTRY_VERIFY(!shown.text.isEmpty());
    for (int i = 1; i <= 61; ++i) {
      const bool reached = i <= 13 || i == 16 || i == 38 || i == 39;
      QCOMPARE(testing::Lbl(*window_, i)->Stale(), !reached);
    }
    QCOMPARE(testing::Lbl(*window_, plan::kYear30Accumulated)->text(),
             testing::WorkedExampleResult(plan::kYear30Accumulated));  // the text stays
    const auto menu =
        window_->ContextMenuAt(testing::LayoutArea(*window_)->mapToGlobal(QPoint(1010, 5)));
    const QString reason = shown.informative_text;
    testing::AnswerNextQuestion(&shown, "このまま出力");
    menu->actions().at(0)->trigger();
    QCOMPARE(shown.text, QString("計画表の計算が完了していません。出力する前に計算しますか？"));
    const QString first_line = QApplication::clipboard()->text().section('\n', 0, 0);
    QCOMPARE(first_line, "計算できませんでした：" + reason);

    testing::Text1(*window_, 23)->setText("5");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    for (int i = 1; i <= 61; ++i) {
      QVERIFY(!testing::Lbl(*window_, i)->Stale());
    }
    QCOMPARE(testing::RenderedColour(testing::Lbl(*window_, 61), {8, 8}), fresh);
    window_->ContextMenuAt(testing::LayoutArea(*window_)->mapToGlobal(QPoint(1010, 5)))
        ->actions()
        .at(0)
        ->trigger();
    // Under the plan's name and date, the title: no line of a failure.
    QCOMPARE(QApplication::clipboard()->text().section('\n', 3, 3),
             QString("ぬぴろアパート収支計画表"));
  }

  // Qt's own texts follow the window's language.
  void qtsOwnTextsAreJapanese() {
    QVERIFY2(InstallJapaneseQtTranslations(), "qtbase_ja from qt6-translations-l10n is missing");
    const std::unique_ptr<QMenu> menu(testing::Text1(*window_, 1)->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    const QString all = texts.join('|');
    QVERIFY2(all.contains("元に戻す"), qPrintable(all));
    QVERIFY2(all.contains("貼り付け"), qPrintable(all));
  }

  // The failure box fits its title and each line of its reason without
  // breaking inside a word.
  void messageBoxIsWideEnoughForItsWords() {
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->clear();
    bool checked = false;
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown, [&checked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      auto* reason = box->findChild<QLabel*>("qt_msgbox_informativelabel");
      QVERIFY(reason != nullptr);
      QVERIFY(reason->width() >= reason->fontMetrics().horizontalAdvance(reason->text()));
      QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100);
      checked = true;
    });
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QTRY_VERIFY(checked);
    QCOMPARE(shown.informative_text, QString("「建築費」に数値を入力してください。（空欄です）"));
  }

  // Under a dark palette every field of fixed colours reads as it does under
  // a light one: black text clearly on its background (4.5:1), red and light
  // blue as given.
  void fixedColoursReadTheSameOnADarkDesktop() {
    window_.reset();
    const auto contrasts = [] {
      Form1 window;
      testing::ShowAndActivate(window);
      QList<double> found;
      for (const int index : {1, 5, 8, 17, 25, 27}) {
        testing::Text1(window, index)->setText("8888");
        found << RenderedTextContrast(testing::Text1(window, index));
      }
      for (const int index : {1, 9, 11, 26, 44, 56}) {
        testing::Lbl(window, index)->setText("8888");
        found << RenderedTextContrast(testing::Lbl(window, index));
      }
      testing::Label5(window)->setText("8888");
      found << RenderedTextContrast(testing::Label5(window));
      return found;
    };
    const QPalette light = QApplication::palette();
    const QList<double> on_light = contrasts();
    QApplication::setPalette(DarkPalette());
    const QList<double> on_dark = contrasts();
    QApplication::setPalette(light);
    for (qsizetype i = 0; i < on_dark.size(); ++i) {
      QVERIFY2(std::abs(on_dark[i] - on_light[i]) < 0.5,
               qPrintable(QString("field %1: %2 on dark, %3 on light")
                              .arg(i)
                              .arg(on_dark[i])
                              .arg(on_light[i])));
      const bool red_or_blue = i == 9 || i == 10;  // Lbl(26) red, Lbl(44) light blue
      if (!red_or_blue) QVERIFY2(on_dark[i] >= 4.5, qPrintable(QString::number(on_dark[i])));
    }
    window_ = std::make_unique<Form1>();
  }

  // The focused 「計算」 is light green on any desktop, so its caption is
  // dark on it whatever the palette's button text (white on a dark one).
  void focusedButtonReadsOnADarkDesktop() {
    window_.reset();
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    {
      Form1 window;
      QVERIFY(testing::ShowAndActivate(window));
      CalculateButton* button = testing::Comd(window);
      button->setFocus();
      QTRY_VERIFY(button->hasFocus());
      const QImage image = button->grab().toImage();
      // Inside the bevel and the dotted focus frame, left of the caption.
      const QColor face = image.pixelColor(7, image.height() / 2);
      QCOMPARE(face, QColor(192, 255, 192));
      double most = 1.0;
      for (int y = 6; y < image.height() - 6; ++y) {
        for (int x = 6; x < image.width() - 6; ++x) {
          most = std::max(most, Contrast(face, image.pixelColor(x, y)));
        }
      }
      QVERIFY2(most >= 4.5, qPrintable(QString::number(most)));
    }
    QApplication::setPalette(light);
    window_ = std::make_unique<Form1>();
  }

  // A screen reader sees a frame, a named swatch and separators.
  void screenReadersSeeAFrameNamedSwatchAndSeparators() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("ぬぴろアパート収支計画表"));
    QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(testing::Label5(*window_));
    // Named as the colour it shows, not again as the note beside it.
    QCOMPARE(swatch->text(QAccessible::Name), QString("ピンク（入力欄の色）"));
    for (int line = 1; line <= 6; ++line) {
      QAccessibleInterface* separator =
          QAccessible::queryAccessibleInterface(testing::Line(*window_, line));
      QCOMPARE(separator->role(), QAccessible::Separator);
    }
  }

 private:
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1InUse)
#include "form1_in_use_test.moc"
