// The program on a real X server, driven as a person would: the window
// manager maximizes it, keystrokes and clicks arrive through the server.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"
#include "worked_example.h"

namespace ui {
namespace {

// How long to wait for the X server and the window manager. Mapping,
// maximizing and focusing take a few milliseconds on an idle machine and can
// take seconds on a loaded one; the waits end as soon as the state arrives.
constexpr int kXServerWait = 30000;

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Types through the X server, one field after the other; "Tab" presses the key.
void Xdotool(const QStringList& arguments) { Run("xdotool", arguments); }

// Shows the window maximized and asks the window manager to activate it: a
// window manager that has only just started may map a first window without
// giving it the focus.
bool ShowMaximizedAndActive(Form1& window) {
  window.showMaximized();
  if (!QTest::qWaitForWindowExposed(&window, 10000)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window, 10000);
}

// Whether what xdotool types now reaches the window: the window manager has
// made it the server's active window. Qt may move the caret into a field of
// the window (after a message box closes, or when it is activated) before
// the server's focus follows, and a key typed in between is lost.
bool KeystrokesReach(const QWidget& window) {
  const QString id = QString::number(window.winId());
  return QTest::qWaitFor([&id] { return Run("xdotool", {"getactivewindow"}) == id; }, kXServerWait);
}

class XSession : public QObject {
  Q_OBJECT

 private slots:
  void programStartsMaximizedAndEndsWhenClosed() {
    QProcess program;
    program.start(APARTMENT_PLAN_PROGRAM);
    QVERIFY(program.waitForStarted());
    const QString window =
        Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "ぬぴろアパート収支計画表"});
    QVERIFY2(!window.isEmpty(), "the window did not appear");
    QTRY_VERIFY_WITH_TIMEOUT(
        Run("xprop", {"-id", window, "_NET_WM_STATE"}).contains("MAXIMIZED_HORZ"), kXServerWait);
    QVERIFY(Run("xprop", {"-id", window, "_NET_WM_STATE"}).contains("MAXIMIZED_VERT"));
    QTRY_COMPARE_WITH_TIMEOUT(Run("xdotool", {"getactivewindow"}), window, kXServerWait);

    Run("wmctrl", {"-i", "-c", QString::number(window.toULongLong(), 16).prepend("0x")});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

  // Given a plan file, as a desktop opens one, the program opens the plan.
  void programOpensThePlanFileItIsGiven() {
    QTemporaryDir folder;
    const QString path = folder.filePath("駅前.aplan");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# apartment-plan plan 1\nName=駅前の土地\nText1(1)=5000\n");
    QVERIFY(file.flush());
    file.close();
    QProcess program;
    program.start(APARTMENT_PLAN_PROGRAM, {path});
    QVERIFY(program.waitForStarted());
    // The name is a regular expression: the parentheses and the dot escaped.
    const QString window =
        Run("xdotool", {"search", "--sync", "--onlyvisible", "--name",
                        "駅前の土地 \\(駅前\\.aplan\\) — ぬぴろアパート収支計画表"});
    QVERIFY2(!window.isEmpty(), "the plan's window did not appear");
    // The plan is incomplete, and a message says why; the window is done.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
  }

  void typingTheWorkedExampleFillsThePlan() {
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), kXServerWait);
    QTRY_VERIFY_WITH_TIMEOUT(window.width() >= window.screen()->availableGeometry().width() - 16,
                             kXServerWait);
    QCOMPARE(QApplication::focusWidget(), testing::Text1(window, 1));

    // The fields in the order Tab and its jumps visit them, which is the
    // order of the inputs; each typed text arrives in its own field.
    const auto& inputs = plan::testing::kWorkedExampleInputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const auto& [field, text] = inputs[i];
      if (i > 0) Xdotool({"key", "Tab"});
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), testing::Text1(window, field),
                                kXServerWait);
      Xdotool({"type", "--delay", "5", QString::fromUtf8(text.data(), qsizetype(text.size()))});
      QTRY_COMPARE_WITH_TIMEOUT(testing::Text1(window, field)->text(),
                                QString::fromUtf8(text.data(), qsizetype(text.size())),
                                kXServerWait);
    }

    // Below the menu bar, the sheet may need a scroll on a 768-pixel screen.
    window.findChild<QScrollArea*>()->ensureWidgetVisible(testing::Comd(window));
    const QPoint button =
        testing::Comd(window)->mapToGlobal(testing::Comd(window)->rect().center());
    Xdotool({"mousemove", "--sync", QString::number(button.x()), QString::number(button.y())});
    Xdotool({"click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(testing::Lbl(window, plan::kYear30Accumulated)->text(),
                              testing::WorkedExampleResult(plan::kYear30Accumulated), kXServerWait);
    QCOMPARE(testing::Lbl(window, 1)->text(), QString("5800"));
    QCOMPARE(QApplication::focusWidget(), testing::Comd(window));
    QTRY_COMPARE_WITH_TIMEOUT(
        testing::RenderedColour(testing::Comd(window), {6, testing::Comd(window)->height() / 2}),
        QColor(192, 255, 192), kXServerWait);
  }

  // Another program takes the focus and gives it back: the caret is still
  // in 「返済期間」, and the figure typed next lands there, not in 「建築費」.
  void caretStaysPutWhileAnotherProgramHasTheFocus() {
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    QLineEdit* period = testing::Text1(window, 27);
    period->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), period, kXServerWait);

    QProcess other;
    other.start("xmessage", {"-title", "another-program", "another program"});
    QVERIFY(other.waitForStarted());
    const QString other_window =
        Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "another-program"});
    QVERIFY2(!other_window.isEmpty(), "the other program's window did not appear");
    Xdotool({"windowactivate", "--sync", other_window});
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationInactive, 10000);
    other.terminate();
    QVERIFY(other.waitForFinished(10000));

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationActive,
                              kXServerWait);
    QCOMPARE(QApplication::focusWidget(), period);
    QVERIFY(KeystrokesReach(window));
    Xdotool({"type", "--delay", "5", "5"});
    QTRY_COMPARE_WITH_TIMEOUT(period->text(), QString("5"), kXServerWait);
    QCOMPARE(testing::Text1(window, 1)->text(), QString());
  }

  // A plan file asked for again in another window brings the window that
  // holds it to the front, minimized or not: the window manager makes it
  // the active window, and keystrokes go to it.
  void aFileOpenInAWindowBringsThatWindowToTheFront() {
    QTemporaryDir settings;
    QVERIFY(testing::KeepSettingsIn(settings));
    QTemporaryDir folder;
    const QString path = folder.filePath("駅前.aplan");
    Form1 holding;
    QVERIFY(ShowMaximizedAndActive(holding));
    testing::TypeWorkedExample(holding);
    QVERIFY(holding.Document().SaveTo(path));
    holding.showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(
        Run("xprop", {"-id", QString::number(holding.winId()), "_NET_WM_STATE"}).contains("HIDDEN"),
        kXServerWait);
    Form1 other;
    QVERIFY(ShowMaximizedAndActive(other));
    QVERIFY(KeystrokesReach(other));

    QMenu* recent = other.Document().RecentFilesMenu();
    emit recent->aboutToShow();
    recent->actions().front()->trigger();
    QVERIFY(KeystrokesReach(holding));
    QVERIFY(!Run("xprop", {"-id", QString::number(holding.winId()), "_NET_WM_STATE"})
                 .contains("HIDDEN"));
    QCOMPARE(other.Document().FilePath(), QString());
    holding.setWindowModified(false);
  }

  // On a 1366×768 screen the status bar has its own place below the sheet:
  // with the stale notice showing, a click on the part of 「計算」 in view
  // calculates at once (it used to scroll the button away from the click).
  // Restored, the window keeps within the screen.
  void statusBarLeavesTheButtonToBeClicked() {
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), kXServerWait);
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    testing::Text1(window, 6)->setText("0.6");
    auto* notice = window.findChild<QLabel*>("StaleNotice");
    QTRY_VERIFY(notice->isVisible());
    const QRect button = testing::Comd(window)->geometry() & testing::ShownPart(window);
    QVERIFY2(button.height() >= 4, "the button is out of view");
    const QPoint at = testing::LayoutArea(window)->mapToGlobal(button.center());
    QVERIFY(KeystrokesReach(window));
    Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    Xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), kXServerWait);
    QVERIFY(window.PlanCurrent());

    window.showNormal();
    const QRect room = window.screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMaximized(), kXServerWait);
    QVERIFY2(window.frameGeometry().width() <= room.width() &&
                 window.frameGeometry().height() <= room.height(),
             qPrintable(QString("%1x%2")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
  }

  // The Menu key (which the X platform turns into a context menu request)
  // opens the plan's menu wherever the caret is, in a field as on the button.
  void menuKeyOpensThePlanMenuEverywhere_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("the button") << "Comd";
    QTest::newRow("a field") << "Text1(5)";
  }

  void menuKeyOpensThePlanMenuEverywhere() {
    QFETCH(QString, focus);
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    auto* target = window.findChild<QWidget*>(focus);
    target->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), target, kXServerWait);
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&entries, &poll] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) entries << action->text();
      poll.stop();
      menu->close();
    });
    poll.start();
    Xdotool({"key", "Menu"});
    QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), kXServerWait);
    QCOMPARE(entries.value(0), QString("計画表をコピー(&C)"));
  }

  // X's middle-button paste of the selection is held to the field's limit
  // like any other paste: refused whole, with the reason.
  void middleButtonPasteOfTooLongASelectionIsRefused() {
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    QLineEdit* field = testing::Text1(window, 6);
    field->setText("0.5");
    QGuiApplication::clipboard()->setText(QString(40000, '7'), QClipboard::Selection);
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.text.isEmpty(), kXServerWait);
    QCOMPARE(field->text(), QString("0.5"));
    QVERIFY(shown.informative_text.contains("40,000 文字"));
    // A short selection pastes as usual.
    QGuiApplication::clipboard()->setText("1", QClipboard::Selection);
    field->end(false);
    QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(field->text().contains('1'), kXServerWait);
  }

  // On an 800×600 screen the print preview shows its whole toolbar, the
  // print button with it, not behind the toolbar's 「»」.
  void previewToolbarFitsASmallScreen() {
    if (QGuiApplication::primaryScreen()->size().width() > 800) {
      QSKIP("runs in the 800x600 session (x_session_small_screen)");
    }
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    QVERIFY(window.PlanCurrent());
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      QVERIFY(preview != nullptr);
      QVERIFY(QTest::qWaitForWindowExposed(preview, 10000));
      QTRY_VERIFY_WITH_TIMEOUT(preview->frameGeometry().width() <= 800, kXServerWait);
      auto* toolbar = preview->findChild<QToolBar*>();
      QVERIFY(toolbar != nullptr);
      auto* more = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
      QVERIFY2(more == nullptr || !more->isVisible(), "the toolbar hides buttons behind »");
      checked = true;
      preview->reject();
    });
    window.Output().PrintAction()->trigger();
    QVERIFY(checked);
  }

  // Printed to a file with the keyboard alone, through the X server: Ctrl+P
  // in the window opens the preview, Ctrl+P there the print dialog, which
  // offers the plan's name as a PDF file in the working folder; Return
  // prints it there, both pages, and the plan window is active again.
  void printsToAFileByTheKeyboardAlone() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray old_home = qgetenv("HOME");
    const QString old_folder = QDir::currentPath();
    const auto restore = qScopeGuard([&] {
      qputenv("HOME", old_home);
      QDir::setCurrent(old_folder);
    });
    // The print dialog offers its file in the working folder when that is
    // under the home folder.
    qputenv("HOME", QFile::encodeName(home.path()));
    QVERIFY(QDir::setCurrent(home.path()));
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    testing::TypeWorkedExample(window);
    QTest::mouseClick(testing::Comd(window), Qt::LeftButton);
    QVERIFY(window.PlanCurrent());
    bool previewed = false;
    bool asked = false;
    testing::WhenOpen<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog& preview) {
          QVERIFY(KeystrokesReach(preview));
          testing::WhenOpen<QPrintDialog>(
              [&](QPrintDialog& dialog) {
                QVERIFY(KeystrokesReach(dialog));
                Xdotool({"key", "Return"});
                QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kXServerWait);
              },
              &asked);
          Xdotool({"key", "ctrl+p"});
          QTRY_VERIFY_WITH_TIMEOUT(asked, kXServerWait);
          QTRY_VERIFY_WITH_TIMEOUT(!preview.isVisible(), kXServerWait);
        },
        &previewed);
    QVERIFY(KeystrokesReach(window));
    Xdotool({"key", "ctrl+p"});
    QTRY_VERIFY_WITH_TIMEOUT(previewed, kXServerWait);
    const QStringList printed = QDir(home.path()).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(printed.size(), 1);
    const QString info = Run("pdfinfo", {QDir(home.path()).filePath(printed.front())});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+8\\b")), qPrintable(info));
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), kXServerWait);
  }

  // On an 800×600 screen (the session this test runs in), the window
  // manager's maximized window scrolls; the caret's field never hides.
  void caretStaysInViewOnASmallScreen() {
    if (QGuiApplication::primaryScreen()->size().width() > 800) {
      QSKIP("runs in the 800x600 session (x_session_small_screen)");
    }
    Form1 window;
    QVERIFY(ShowMaximizedAndActive(window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), kXServerWait);
    // The window manager's maximizing resize may come after the state.
    QTRY_VERIFY_WITH_TIMEOUT(
        window.frameGeometry().width() <= 800 && window.frameGeometry().height() <= 600,
        kXServerWait);
    testing::TypeWorkedExample(window);
    testing::Text1(window, 1)->clear();
    testing::Text1(window, 27)->setFocus();
    Xdotool({"key", "Tab"});
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), testing::Comd(window), kXServerWait);
    QVERIFY(testing::ShownPart(window).contains(testing::Comd(window)->geometry()));
    const QRect cost_and_caption =
        testing::Text1(window, 1)->geometry() | testing::Label1(window, 10)->geometry();
    QVERIFY(!testing::ShownPart(window).contains(cost_and_caption));

    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    Xdotool({"key", "space"});
    QTRY_VERIFY_WITH_TIMEOUT(!shown.text.isEmpty(), kXServerWait);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), testing::Text1(window, 1), kXServerWait);
    QTRY_VERIFY_WITH_TIMEOUT(testing::ShownPart(window).contains(cost_and_caption), kXServerWait);

    // Typing goes where the user sees the caret.
    QVERIFY(KeystrokesReach(window));
    Xdotool({"type", "--delay", "5", "5000"});
    QTRY_COMPARE_WITH_TIMEOUT(testing::Text1(window, 1)->text(), QString("5000"), kXServerWait);
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::XSession)
#include "x_session_test.moc"
