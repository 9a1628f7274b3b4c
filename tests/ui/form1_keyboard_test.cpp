// The window without a mouse: the menus by their access keys and F10, the
// plan's menu by Shift+F10, the results reached by F6 and the arrows; Alt
// and Ctrl with a letter in every field of every window and dialog, the
// access keys of the dialogs' buttons, and the commands that open the
// windows from inside each of them.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/figure_windows/comparison_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"

namespace ui {
namespace {

// What the next popup menu shows (its title and first entry) once it is
// open; it is closed at once. Polls while a menu's own event loop blocks,
// for as long as the recorder lives.
class OpenedMenu {
 public:
  OpenedMenu() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      title = menu->title();
      first_entry = menu->actions().isEmpty() ? QString() : menu->actions().front()->text();
      menu->close();
      poll_.stop();
    });
    poll_.start();
  }

  QString title;
  QString first_entry;

 private:
  QTimer poll_;
};

// The field of a window named so: by its object name, or by the name a
// screen reader hears.
QWidget* FieldNamed(const QWidget& window, const QString& name) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool field =
        qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr;
    if (field && (widget->objectName() == name || widget->accessibleName() == name)) return widget;
  }
  return nullptr;
}

QString FieldText(const QWidget* field) {
  if (const auto* combo = qobject_cast<const QComboBox*>(field)) return combo->currentText();
  return static_cast<const QLineEdit*>(field)->text();
}

// Where the keys of a window go: its focused control, else the window.
QWidget* KeysTarget(QWidget& window) {
  return window.focusWidget() != nullptr ? window.focusWidget() : &window;
}

class Form1Keyboard : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() {
    window_.reset();
    // The program's own window outlives the plan windows: closed, as the
    // user may leave it, for the next test.
    if (ComparisonWindow* comparison = PlanComparison()) comparison->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  // Each key in a field holding 8000: the menu it opens, and the field's
  // text unchanged, since Alt with a letter never types.
  void keysOpenMenusAndNeverType_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first_entry");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "ファイル(&F)"
                           << "新規(&N)";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << int(Qt::AltModifier) << "表示(&V)"
                           << "投資指標(&I)";
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "ファイル(&F)"
                         << "新規(&N)";
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << ""
                               << "計画表をコピー(&C)";
    QTest::newRow("Alt+Z (no menu)") << int(Qt::Key_Z) << int(Qt::AltModifier) << ""
                                     << "";
  }

  void keysOpenMenusAndNeverType() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, title);
    QFETCH(QString, first_entry);
    QLineEdit* units = testing::Text1(*window_, 8);
    units->setFocus();
    QTest::keyClicks(units, "8000");
    OpenedMenu opened;
    QTest::keyClick(units, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (!first_entry.isEmpty()) QTRY_COMPARE(opened.first_entry, first_entry);
    QCOMPARE(opened.title, title);
    QCOMPARE(units->text(), QString("8000"));
  }

  // The Menu key, which the platform turns into a context menu request from
  // the keyboard, opens the plan's menu in a field as on the button.
  void menuKeyOpensThePlanMenuInAField() {
    QLineEdit* rent = testing::Text1(*window_, 5);
    rent->setFocus();
    OpenedMenu opened;
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              rent->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(rent, &request);
    QTRY_COMPARE(opened.first_entry, QString("計画表をコピー(&C)"));
  }

  // F6 leads from the inputs to the results and back, the arrows walk the
  // results, and the Tab order stays the inputs' own.
  void resultsAreReachedByF6AndTheArrows() {
    QLineEdit* rate = testing::Text1(*window_, 26);
    rate->setFocus();
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
      return QApplication::focusWidget()->objectName();
    };
    QCOMPARE(press(Qt::Key_F6), QString("Lbl(2)"));  // the first in reading order
    QVERIFY(testing::Lbl(*window_, 2)->hasFocus());
    QCOMPARE(press(Qt::Key_Right), QString("Lbl(6)"));
    QCOMPARE(press(Qt::Key_Down), QString("Lbl(7)"));
    QCOMPARE(press(Qt::Key_Left), QString("Lbl(3)"));
    QCOMPARE(press(Qt::Key_Up), QString("Lbl(2)"));
    QCOMPARE(press(Qt::Key_Up), QString("Lbl(2)"));  // nothing above the top row
    QCOMPARE(press(Qt::Key_End), QString("Lbl(61)"));
    QCOMPARE(press(Qt::Key_Up), QString("Lbl(60)"));
    QCOMPARE(press(Qt::Key_F6), QString("Text1(26)"));
    // Back where it was the last time, and out again by Esc or Shift+F6.
    QCOMPARE(press(Qt::Key_F6, Qt::ShiftModifier), QString("Lbl(60)"));
    QCOMPARE(press(Qt::Key_Escape), QString("Text1(26)"));
    QCOMPARE(press(Qt::Key_Tab), QString("Text1(27)"));
    QCOMPARE(press(Qt::Key_Tab), QString("Comd"));
    QCOMPARE(press(Qt::Key_F6), QString("Lbl(60)"));
    QCOMPARE(press(Qt::Key_Tab), QString("Comd"));
  }

  // A window beside the plan takes the caret, closes by Esc and Ctrl+W,
  // and gives the caret back where it was in the plan window.
  void secondaryWindowsCloseByKeyboard_data() {
    QTest::addColumn<QKeySequence>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("close");
    QTest::newRow("help, Esc") << QKeySequence(Qt::Key_F1) << "HelpWindow"
                               << QKeySequence(Qt::Key_Escape);
    QTest::newRow("help, Ctrl+W") << QKeySequence(Qt::Key_F1) << "HelpWindow"
                                  << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("indicators, Esc")
        << QKeySequence(Qt::CTRL | Qt::Key_I) << "IndicatorsWindow" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("indicators, Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_I) << "IndicatorsWindow"
                                        << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("projection, Esc")
        << QKeySequence(Qt::CTRL | Qt::Key_L) << "ProjectionWindow" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("projection, Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_L) << "ProjectionWindow"
                                        << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("estate, Esc") << QKeySequence(Qt::CTRL | Qt::Key_J) << "EstateWindow"
                                 << QKeySequence(Qt::Key_Escape);
    QTest::newRow("estate, Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_J) << "EstateWindow"
                                    << QKeySequence(Qt::CTRL | Qt::Key_W);
  }

  void secondaryWindowsCloseByKeyboard() {
    QFETCH(QKeySequence, open);
    QFETCH(QString, window);
    QFETCH(QKeySequence, close);
    QLineEdit* rate = testing::Text1(*window_, 26);
    rate->setFocus();
    QTest::keySequence(rate, open);
    auto* opened = window_->findChild<QWidget*>(window);
    QVERIFY(opened != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QTRY_VERIFY2(opened->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : "none"));
    QTest::keySequence(QApplication::focusWidget(), close);
    QTRY_VERIFY(!opened->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), rate);
  }

  // Alt, Ctrl+Alt and Alt+Shift with a letter or a digit that is no access
  // key, in a field of each window and dialog: the field keeps its text.
  // Each is opened from the plan, as it stands, by its keys or its command.
  void commandKeysNeverTypeInAnyField_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("field");
    QTest::newRow("the sheet") << "new"
                               << "" << false << "Text1(8)";
    QTest::newRow("長期収支") << "new"
                              << "Ctrl+L" << false << "空室率";
    QTest::newRow("相続税の試算") << "new"
                                  << "Ctrl+J" << false << "子の数";
    QTest::newRow("物件名") << "new"
                            << "物件名" << true << "物件名";
    QTest::newRow("preview, page number") << "calculated"
                                          << "Ctrl+P" << true << "ページ番号";
    QTest::newRow("preview, zoom") << "calculated"
                                   << "Ctrl+P" << true << "表示倍率";
  }

  void commandKeysNeverTypeInAnyField() {
    QFETCH(QString, plan);
    QFETCH(QString, open);
    QFETCH(bool, modal);
    QFETCH(QString, field);
    Prepare(plan);
    const auto check = [&](QWidget& window) {
      QWidget* typed_in = FieldNamed(window, field);
      QVERIFY2(typed_in != nullptr, qPrintable(field));
      typed_in->setFocus(Qt::OtherFocusReason);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused == typed_in || focused == typed_in->focusProxy());
      const QString before = FieldText(typed_in);
      // Over the whole text, so that a digit typed would be a page number
      // or a zoom the preview's fields take.
      QTest::keySequence(focused, QKeySequence::SelectAll);
      for (const Qt::Key key : {Qt::Key_Z, Qt::Key_3}) {
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ControlModifier,
              Qt::AltModifier | Qt::ShiftModifier}) {
          QTest::keyClick(focused, key, modifiers);
        }
      }
      QCOMPARE(FieldText(typed_in), before);
    };
    CheckOpened(open, modal, check);
  }

  // Every button of each dialog and question has an access key, none twice
  // in a dialog; the key of the one that cancels presses it.
  void everyButtonHasItsOwnAccessKey_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("open");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("cancel");  // the caption that cancels, or none
    QTest::newRow("the stale plan's question") << "changed"
                                               << "Ctrl+P" << true << "キャンセル";
    QTest::newRow("変更を保存しますか？") << "changed"
                                          << "Ctrl+N" << true << "キャンセル";
    QTest::newRow("a file changed since it was read") << "changed on disk"
                                                      << "Ctrl+S" << true << "キャンセル";
    QTest::newRow("a refused input's warning") << "refused"
                                               << "計算" << true << "OK";
    QTest::newRow("物件名") << "new"
                            << "物件名" << true << "キャンセル";
    QTest::newRow("the print preview") << "calculated"
                                       << "Ctrl+P" << true << "";
    QTest::newRow("the help") << "new"
                              << "F1" << false << "閉じる";
  }

  void everyButtonHasItsOwnAccessKey() {
    QFETCH(QString, plan);
    QFETCH(QString, open);
    QFETCH(bool, modal);
    QFETCH(QString, cancel);
    Prepare(plan);
    const auto check = [&](QWidget& dialog) {
      QSet<QKeySequence> keys;
      QKeySequence cancel_key;
      for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
        QVERIFY2(!keys.contains(key), qPrintable(button->text()));
        keys.insert(key);
        if (button->text().startsWith(cancel + "(&")) cancel_key = key;
      }
      QVERIFY(!keys.isEmpty());
      if (cancel.isEmpty()) return;
      QVERIFY2(!cancel_key.isEmpty(), qPrintable(cancel));
      QTest::keySequence(KeysTarget(dialog), cancel_key);
      // A button clicks itself a moment later, as it shows it is pressed.
      QTRY_VERIFY(!dialog.isVisible());
    };
    CheckOpened(open, modal, check);
  }

  // Inside each window of the program, F1, Ctrl+I, Ctrl+L, Ctrl+J and
  // Ctrl+K open the help and the other windows of the plan, as in the plan
  // window; 「計画の比較」 opens them for the plan window last active.
  void commandsWorkFromEveryWindow_data() {
    QTest::addColumn<QString>("from");
    for (const char* window :
         {"HelpWindow", "IndicatorsWindow", "ProjectionWindow", "EstateWindow", "ComparisonWindow"})
      QTest::newRow(window) << window;
  }

  void commandsWorkFromEveryWindow() {
    QFETCH(QString, from);
    const std::vector<std::pair<QString, QString>> commands = {{"F1", "HelpWindow"},
                                                               {"Ctrl+I", "IndicatorsWindow"},
                                                               {"Ctrl+L", "ProjectionWindow"},
                                                               {"Ctrl+J", "EstateWindow"},
                                                               {"Ctrl+K", "ComparisonWindow"}};
    testing::Text1(*window_, 26)->setFocus();
    const auto opened_from =
        std::find_if(commands.begin(), commands.end(),
                     [&](const auto& command) { return command.second == from; });
    Open(opened_from->first);
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), from);
    QWidget* in = QApplication::activeWindow();
    for (const auto& [keys, opens] : commands) {
      if (opens == from) continue;
      in->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(in));
      QTest::keySequence(KeysTarget(*in), QKeySequence(keys));
      QTRY_COMPARE(QApplication::activeWindow()->objectName(), opens);
      // The plan's own window, not another plan's.
      if (opens != "ComparisonWindow")
        QCOMPARE(QApplication::activeWindow()->parentWidget(), window_.get());
    }
  }

  // From 「計画の比較」 the keys act for the plan window last active,
  // whichever of the plan windows that was.
  void comparisonActsForThePlanWindowLastActive() {
    Form1 other;
    QVERIFY(testing::ShowAndActivate(other));
    QTest::keySequence(testing::Text1(other, 1), QKeySequence(Qt::CTRL | Qt::Key_K));
    ComparisonWindow* comparison = PlanComparison();
    QVERIFY(comparison != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(comparison));
    QTest::keySequence(KeysTarget(*comparison), QKeySequence(Qt::CTRL | Qt::Key_L));
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), QString("ProjectionWindow"));
    QCOMPARE(QApplication::activeWindow()->parentWidget(), &other);
    QVERIFY(testing::ShowAndActivate(*window_));
    comparison->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(comparison));
    QTest::keySequence(KeysTarget(*comparison), QKeySequence(Qt::CTRL | Qt::Key_I));
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), QString("IndicatorsWindow"));
    QCOMPARE(QApplication::activeWindow()->parentWidget(), window_.get());
  }

 private:
  // The plan as a row needs it: new, calculated, changed since its
  // calculation (and its file since it was saved), or with an input its
  // calculation refuses.
  void Prepare(const QString& plan) {
    if (plan == "new") return;
    testing::TypeWorkedExample(*window_);
    if (plan == "refused") {
      testing::Text1(*window_, 27)->setText("0");
      return;
    }
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanCurrent());
    if (plan == "changed on disk") {
      // Saved, then written over by another program.
      const QString path = folder_.filePath("駅前.aplan");
      QVERIFY(window_->Document().SaveTo(path));
      QCOMPARE(QProcess::execute("/bin/sh",
                                 {"-c", "printf '# apartment-plan plan 3\\n' > \"$0\"", path}),
               0);
    }
    if (plan.startsWith("changed")) testing::Retype(*testing::Text1(*window_, 8), "11");
    testing::Text1(*window_, 8)->setFocus();
  }

  // Opens a row's window or dialog from the plan window: by its keys,
  // pressed where the caret is, or by its command.
  void Open(const QString& how) {
    if (how == "物件名") {
      window_->Document().PlanNameAction()->trigger();
    } else if (how == "計算") {
      QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    } else {
      QTest::keySequence(QApplication::focusWidget(), QKeySequence(how));
    }
  }

  // Opens a row's window or dialog (none: the plan window itself) and
  // runs check on it once it has the keyboard; a dialog left open is
  // closed after.
  void CheckOpened(const QString& how, bool modal, const std::function<void(QWidget&)>& check) {
    if (modal) {
      bool checked = false;
      testing::WhenModalOpens(
          QDialog::staticMetaObject,
          [&](QDialog& dialog) {
            check(dialog);
            if (dialog.isVisible()) dialog.reject();
          },
          &checked);
      Open(how);
      QVERIFY(checked);
      return;
    }
    if (!how.isEmpty()) {
      Open(how);
      QTRY_VERIFY(QApplication::activeWindow() != window_.get());
    }
    QVERIFY(QApplication::activeWindow() != nullptr);
    check(*QApplication::activeWindow());
  }

  QTemporaryDir folder_;
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1Keyboard)
#include "form1_keyboard_test.moc"
