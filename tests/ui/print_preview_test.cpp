// The print preview without a mouse: opened from the window by Ctrl+P,
// every button of its toolbar reached by Tab with its focus shown, each
// command on its keys and its button on Alt and its letter, printed to a
// file by the keyboard alone, left with Esc or Ctrl+W.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/main_window/form1.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/text_conversion.h"
#include "window_test_support.h"
#include "wording/page_text.h"

namespace ui {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A key pressed and released on the dialog in front (else the active
// window), as the window system delivers it: shortcuts first, then the
// focused widget. The offscreen platform does not give the activation back
// to a dialog when the one it opened closes, as a window manager does.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activeModalWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  QVERIFY(target != nullptr);
  if (!target->isActiveWindow()) {
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
  }
  QTest::keyClick(target->windowHandle(), key, modifiers);
}

QToolButton* ButtonNamed(const QPrintPreviewDialog& preview, std::string_view name) {
  auto* toolbar = preview.findChild<QToolBar*>();
  if (toolbar == nullptr) return nullptr;
  for (QAction* action : toolbar->actions()) {
    if (action->text() == ToQString(name)) {
      return qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
    }
  }
  return nullptr;
}

class PrintPreviewKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }

  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanCurrent());
  }
  void cleanup() { window_.reset(); }

  // Ctrl+P in the window, Ctrl+P in the preview, the file's name typed in
  // the print dialog and Return: the plan is printed to that PDF file, both
  // pages, and the preview closes.
  void printsToAFileByTheKeyboardAlone() {
    const QString path = folder_.filePath("printed by keys.pdf");
    bool previewed = false;
    bool asked = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog&) {
          testing::WhenOpen<QPrintDialog>(
              [&](QPrintDialog& dialog) {
                auto* file_name = dialog.findChild<QLineEdit*>("filename");
                QVERIFY(file_name != nullptr);
                QVERIFY(file_name->isEnabled());  // no printer here: the print is to a file
                for (int tab = 0; tab < 30 && QApplication::focusWidget() != file_name; ++tab) {
                  Press(Qt::Key_Tab);
                }
                QCOMPARE(QApplication::focusWidget(), file_name);
                Press(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(file_name, path);
                QCOMPARE(file_name->text(), path);
                Press(Qt::Key_Return);
                QTRY_VERIFY(!dialog.isVisible());
              },
              &asked);
          Press(Qt::Key_P, Qt::ControlModifier);
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
    QVERIFY(asked);
    QVERIFY(QFile::exists(path));
    const QString info = Run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+8\\n")), qPrintable(info));
    QVERIFY(Run("pdftotext", {"-layout", path, "-"}).contains("ぬぴろ返済計画表"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  // Return on the page prints: it opens the print dialog.
  void returnOnThePagePrints() {
    bool previewed = false;
    bool asked = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          // The page has the focus when the preview opens.
          auto* pages = preview.findChild<QPrintPreviewWidget*>();
          QWidget* focus = QApplication::focusWidget();
          QVERIFY(focus == pages || pages->isAncestorOf(focus));
          testing::WhenOpen<QPrintDialog>([&](QPrintDialog&) { Press(Qt::Key_Escape); }, &asked);
          Press(Qt::Key_Return);
          QVERIFY(preview.isVisible());  // the print dialog cancelled: still previewing
          Press(Qt::Key_Escape);
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
    QVERIFY(asked);
  }

  // Tab walks the toolbar: every command's button takes the focus, and the
  // button drawn with the focus differs from the button drawn without it.
  void tabReachesEveryButtonWithItsFocusShown() {
    bool previewed = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          QSet<QWidget*> reached;
          for (int tab = 0; tab < 60; ++tab) {
            Press(Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
          }
          for (std::string_view name :
               {plan::kPreviewPrint, plan::kPreviewPageSetup, plan::kPreviewZoomIn,
                plan::kPreviewZoomOut, plan::kPreviewFitWidth, plan::kPreviewFitPage,
                plan::kPreviewFirstPage, plan::kPreviewPreviousPage, plan::kPreviewNextPage,
                plan::kPreviewLastPage, plan::kPreviewPortrait, plan::kPreviewLandscape}) {
            QToolButton* button = ButtonNamed(preview, name);
            QVERIFY2(button != nullptr, std::string(name).c_str());
            // A page button is disabled on its first or last page: it
            // takes the focus when it can act.
            if (button->isEnabled()) QVERIFY2(reached.contains(button), std::string(name).c_str());
          }
          QToolButton* print = ButtonNamed(preview, plan::kPreviewPrint);
          while (QApplication::focusWidget() != print) Press(Qt::Key_Tab);
          QVERIFY(print->toolTip().contains(
              QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)));
          const QImage focused = print->grab().toImage();
          Press(Qt::Key_Tab);
          QVERIFY(!print->hasFocus());
          QVERIFY2(print->grab().toImage() != focused, "the focus is not drawn");
          Press(Qt::Key_Escape);
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
  }

  // The keys of the zoom and the pages, and Return on a focused button.
  void commandsOnTheirKeys() {
    bool previewed = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          auto* pages = preview.findChild<QPrintPreviewWidget*>();
          QCOMPARE(pages->pageCount(), 8);
          QCOMPARE(pages->currentPage(), 1);
          QTRY_COMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
          const qreal fitted = pages->zoomFactor();
          Press(Qt::Key_Plus, Qt::ControlModifier);
          QVERIFY(pages->zoomFactor() > fitted);
          Press(Qt::Key_Equal, Qt::ControlModifier);
          const qreal zoomed = pages->zoomFactor();
          QVERIFY(zoomed > fitted);
          Press(Qt::Key_Minus, Qt::ControlModifier);
          QVERIFY(pages->zoomFactor() < zoomed);
          Press(Qt::Key_0, Qt::ControlModifier);
          QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
          Press(Qt::Key_PageDown);
          QCOMPARE(pages->currentPage(), 2);
          Press(Qt::Key_PageUp);
          QCOMPARE(pages->currentPage(), 1);
          Press(Qt::Key_End, Qt::ControlModifier);
          QCOMPARE(pages->currentPage(), 8);
          Press(Qt::Key_Home, Qt::ControlModifier);
          QCOMPARE(pages->currentPage(), 1);
          // Return presses the focused button, here the next page's.
          QToolButton* next = ButtonNamed(preview, plan::kPreviewNextPage);
          while (QApplication::focusWidget() != next) Press(Qt::Key_Tab);
          Press(Qt::Key_Return);
          QCOMPARE(pages->currentPage(), 2);
          // ページ設定 by its keys, left with Esc.
          bool set_up = false;
          testing::WhenOpen<QPageSetupDialog>([&](QPageSetupDialog&) { Press(Qt::Key_Escape); },
                                              &set_up);
          Press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
          QVERIFY(set_up);
          QVERIFY(preview.isVisible());
          Press(Qt::Key_Escape);
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
  }

  // Alt with a button's letter presses it, and its tooltip names the
  // letter; a reader hears the pages, the page number and the zoom by
  // their names.
  void accessKeysPressTheButtons() {
    bool previewed = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          auto* pages = preview.findChild<QPrintPreviewWidget*>();
          QTRY_COMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
          const qreal fitted = pages->zoomFactor();
          // A button clicks itself a moment after its key, as it shows it
          // is pressed.
          Press(Qt::Key_N, Qt::AltModifier);
          QTRY_COMPARE(pages->currentPage(), 2);
          Press(Qt::Key_E, Qt::AltModifier);
          QTRY_COMPARE(pages->currentPage(), 8);
          Press(Qt::Key_B, Qt::AltModifier);
          QTRY_COMPARE(pages->currentPage(), 7);
          Press(Qt::Key_H, Qt::AltModifier);
          QTRY_COMPARE(pages->currentPage(), 1);
          Press(Qt::Key_I, Qt::AltModifier);
          QTRY_VERIFY(pages->zoomFactor() > fitted);
          Press(Qt::Key_F, Qt::AltModifier);
          QTRY_COMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
          QToolButton* next = ButtonNamed(preview, plan::kPreviewNextPage);
          QVERIFY(next->toolTip().contains("Alt+N"));
          QCOMPARE(pages->accessibleName(), ToQString(plan::kPreviewPagesName));
          QStringList fields;
          for (QLineEdit* edit : preview.findChildren<QLineEdit*>())
            fields << edit->accessibleName();
          fields.sort();
          QCOMPARE(fields, QStringList({ToQString(plan::kPreviewPageNumberName),
                                        ToQString(plan::kPreviewZoomName)}));
          QCOMPARE(preview.findChild<QComboBox*>()->accessibleName(),
                   ToQString(plan::kPreviewZoomName));
          Press(Qt::Key_Escape);
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
  }

  // Esc and Ctrl+W leave the preview, printing nothing, and the caret is
  // back in the window.
  void keysLeaveThePreview_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
  void keysLeaveThePreview() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    testing::Text1(*window_, 5)->setFocus();
    bool previewed = false;
    QPointer<QPrintPreviewDialog> shown;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          shown = &preview;
          Press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
          QVERIFY(!preview.isVisible());
        },
        &previewed);
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(previewed);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 5));
  }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PrintPreviewKeys)
#include "print_preview_test.moc"
