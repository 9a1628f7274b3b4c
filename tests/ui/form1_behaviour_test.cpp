// The main window at work: focus, the Tab key, the Calculate button, failed
// plans, copying the plan, and what people paste into the fields.

#include <sys/stat.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "calc/plan_fields.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/input_field.h"
#include "window_test_support.h"
#include "worked_example.h"

namespace ui {
namespace {

using testing::ShownMessage;

// Works the main window as a user would, by keys, clicks, pastes and window activations, and
// checks where the focus goes and what the fields, message boxes and status bar say. Most
// calculations follow one path: TypeWorkedExample() fills the inputs, a press of Comd()
// calculates, and the results are read from Lbl() 1 to 61. Inputs are reached by index through
// Text1(), whose indices have gaps. A test that expects a message arms CloseNextMessageBox() or
// AnswerNextQuestion() before the action that raises it, because the box appears while that action
// is being handled.
const QColor kLightGreen(192, 255, 192);

class Form1Behaviour : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks mean something only after the activation has succeeded.
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  // Qt Test calls this even after a failed check, so a broken test does not leave its window open
  // for the next one.
  void cleanup() { window_.reset(); }

  void caretStartsInTheBuildingCost() {
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 1));
  }

  // Only the first activation puts the caret in 建築費: coming back from
  // another window, or from a question of the program's own cancelled with
  // Esc, leaves it where it was, so the next figure lands where it is meant.
  void laterActivationsKeepTheCaret() {
    QLineEdit* rate = testing::Text1(*window_, 26);
    rate->setFocus();
    // A second top-level window takes the activation away for real; waiting for it to become
    // active makes sure that the main window was truly left before it is activated again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), rate);

    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // An edit after the calculation leaves results that no longer match the inputs, and this makes
    // copying ask first. Right after a calculation, as in contextMenuCopiesTheWholePlan(), copying
    // goes through without an answer.
    QTest::keyClicks(testing::Text1(*window_, 6), "5");
    // The click left the focus on the button and keyClicks() sends its keys without moving it, so
    // the caret has to be put back in the field before the question appears.
    rate->setFocus();
    testing::ShownMessage asked;
    testing::AnswerNextQuestion(&asked, "キャンセル");
    window_->Output().CopyPlanAction()->trigger();
    QVERIFY(!asked.text.isEmpty());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), rate);
  }

  void tabOrderReachesTheButtonAndWraps() {
    // The inputs block by block, in their index order.
    const auto& order = plan::kInputFields;
    // The walk starts in input 1, the first entry of the order, so the loop begins at index 1 and
    // checks where each Tab arrives. After the last input come the button and then input 1 again,
    // which closes the circle.
    testing::Text1(*window_, 1)->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, order[i]));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), testing::Comd(*window_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 1));
  }

  void tabJumps_data() {
    // The rows cover the places where neighbours in the order are not consecutive indices: 3 and
    // 5, 8 and 17, 18 and 23, 23 and 25. Others cover the ends, where 27 leads on to the button
    // and 1 leads back to it. The target is an object name, so that a row can name the button as
    // well as a field.
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("to");
    QTest::newRow("Tab in Text1(3)") << 3 << false << "Text1(5)";
    QTest::newRow("Shift+Tab in Text1(3)") << 3 << true << "Text1(2)";
    QTest::newRow("Tab in Text1(8)") << 8 << false << "Text1(17)";
    QTest::newRow("Shift+Tab in Text1(8)") << 8 << true << "Text1(7)";
    QTest::newRow("Shift+Tab in Text1(17)") << 17 << true << "Text1(8)";
    QTest::newRow("Tab in Text1(18)") << 18 << false << "Text1(23)";
    QTest::newRow("Shift+Tab in Text1(18)") << 18 << true << "Text1(17)";
    QTest::newRow("Tab in Text1(23)") << 23 << false << "Text1(25)";
    QTest::newRow("Shift+Tab in Text1(23)") << 23 << true << "Text1(18)";
    QTest::newRow("Shift+Tab in Text1(25)") << 25 << true << "Text1(23)";
    QTest::newRow("Tab in Text1(27)") << 27 << false << "Comd";
    QTest::newRow("Shift+Tab in Text1(27)") << 27 << true << "Text1(26)";
    QTest::newRow("Shift+Tab in Text1(5)") << 5 << true << "Text1(3)";
    QTest::newRow("Shift+Tab in Text1(1)") << 1 << true << "Comd";
  }

  void tabJumps() {
    QFETCH(int, from);
    QFETCH(bool, shift);
    QFETCH(QString, to);
    testing::Text1(*window_, from)->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab, so the
    // simulated key has to take the same form to reach the same handling.
    QTest::keyClick(testing::Text1(*window_, from), shift ? Qt::Key_Backtab : Qt::Key_Tab,
                    shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
  }

  void otherKeysTypeAsUsual() {
    testing::Text1(*window_, 3)->setFocus();
    QTest::keyClicks(testing::Text1(*window_, 3), "300");
    // Escape must neither clear or restore the text nor move the caret.
    QTest::keyClick(testing::Text1(*window_, 3), Qt::Key_Escape);
    QCOMPARE(testing::Text1(*window_, 3)->text(), QString("300"));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 3));
  }

  // Return and Enter in a field move on as Tab does, jumps included, and
  // from the last field to the button; the text stays as typed.
  void returnMovesOnAsTab_data() {
    QTest::addColumn<int>("from");
    // The key travels as an int, the column's type, and is turned back into a Qt::Key where it is
    // sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Return in Text1(1)") << 1 << int(Qt::Key_Return) << "Text1(2)";
    QTest::newRow("Return in Text1(3)") << 3 << int(Qt::Key_Return) << "Text1(5)";
    QTest::newRow("Enter in Text1(7)") << 7 << int(Qt::Key_Enter) << "Text1(8)";
    QTest::newRow("Return in Text1(8)") << 8 << int(Qt::Key_Return) << "Text1(17)";
    QTest::newRow("Enter in Text1(18)") << 18 << int(Qt::Key_Enter) << "Text1(23)";
    QTest::newRow("Return in Text1(23)") << 23 << int(Qt::Key_Return) << "Text1(25)";
    QTest::newRow("Return in Text1(26)") << 26 << int(Qt::Key_Return) << "Text1(27)";
    QTest::newRow("Return in Text1(27)") << 27 << int(Qt::Key_Return) << "Comd";
  }

  void returnMovesOnAsTab() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    QLineEdit* field = testing::Text1(*window_, from);
    field->setFocus();
    // Text is typed before the key, so the last check can tell that moving on neither adds to it
    // nor drops it.
    QTest::keyClicks(field, "12");
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QCOMPARE(field->text(), QString("12"));
  }

  // A held Return moves once: its repeats neither run through the fields
  // nor press the button they reach.
  void heldReturnMovesOnce() {
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 27)->setFocus();
    // Only a press, without the release that keyClick() would add: the key counts as still held
    // when the focus reaches the button.
    QTest::keyPress(testing::Text1(*window_, 27), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), testing::Comd(*window_));
    for (QWidget* target : {static_cast<QWidget*>(testing::Comd(*window_)),
                            static_cast<QWidget*>(testing::Text1(*window_, 26))}) {
      target->setFocus();
      // The last argument marks the event as an auto-repeat, which is how a held key arrives. It
      // is sent to the button and to a field in turn, and neither may react.
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
      QApplication::sendEvent(target, &repeat);
      QCOMPARE(QApplication::focusWidget(), target);
      QVERIFY(!testing::Comd(*window_)->isDown());
    }
    // The inputs are complete, so a calculation would have filled the last result; its being empty
    // proves that none ran.
    QCOMPARE(testing::Lbl(*window_, 61)->text(), QString());
  }

  void buttonIsLightGreenOnlyWhileFocused() {
    CalculateButton* button = testing::Comd(*window_);
    const QPoint face(6, button->height() / 2);
    // The unfocused colour is taken from the palette and not written as a constant, so the check
    // holds for other colour schemes too.
    const QColor button_face = QApplication::palette().color(QPalette::Button);
    QCOMPARE(testing::RenderedColour(button, face), button_face);
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(testing::RenderedColour(button, face), kLightGreen);
    testing::Text1(*window_, 1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(testing::RenderedColour(button, face), button_face);
  }

  void buttonFillsTheWholePlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    for (int i = 1; i <= 61; ++i) {
      QCOMPARE(testing::Lbl(*window_, i)->text(), testing::WorkedExampleResult(i));
    }
    // A successful calculation leaves the focus on the button; a failed one moves it to the input
    // at fault, as the tests further down show.
    QCOMPARE(QApplication::focusWidget(), testing::Comd(*window_));
  }

  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, key);
    testing::TypeWorkedExample(*window_);
    testing::Comd(*window_)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(testing::Comd(*window_), Qt::Key(key));
    // A key press releases the button through a timed animation, so the result can come after
    // keyClick() has returned and has to be waited for. The tests that click with the mouse read
    // it at once.
    QTRY_COMPARE(testing::Lbl(*window_, plan::kYear30Accumulated)->text(),
                 testing::WorkedExampleResult(plan::kYear30Accumulated));
  }

  // A held Return repeats its key press; only the first one presses the
  // button, so holding it down does not calculate over and over.
  void heldReturnPressesTheButtonOnce() {
    testing::TypeWorkedExample(*window_);
    CalculateButton* button = testing::Comd(*window_);
    button->setFocus(Qt::TabFocusReason);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    // The repeat goes first, while the button is up: had it been accepted, isDown() would be true
    // here, before the genuine press is sent.
    QApplication::sendEvent(button, &repeated);
    QVERIFY(!button->isDown());
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", false);
    QApplication::sendEvent(button, &first);
    QVERIFY(button->isDown());  // pressed, and released by its animation
    // The calculation runs when the animation releases the button, so once it is up again the
    // result can be read without a further wait.
    QTRY_VERIFY(!button->isDown());
    QCOMPARE(testing::Lbl(*window_, plan::kYear30Accumulated)->text(),
             testing::WorkedExampleResult(plan::kYear30Accumulated));
  }

  // 「印刷…」 opens the preview of the plan on its page and its figures on a
  // second; closing it prints nothing and the caret comes back where it was.
  void printShowsThePlanInAPreview() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    testing::Text1(*window_, 26)->setFocus();
    int pages = -1;
    QString title;
    QTimer::singleShot(0, window_.get(), [&pages, &title] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      QVERIFY(preview != nullptr);
      title = preview->windowTitle();
      auto* pages_view = preview->findChild<QPrintPreviewWidget*>();
      QVERIFY(pages_view != nullptr);
      pages_view->updatePreview();
      pages = pages_view->pageCount();
      preview->reject();
    });
    window_->Output().PrintAction()->trigger();
    // The sheet, its figures, the plan over the years over three pages and
    // its chart, the estimate and its chart.
    QCOMPARE(pages, 8);
    QCOMPARE(title, QString("印刷プレビュー"));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 26));
  }

  void secondClickWritesTheSameTexts() {
    testing::TypeWorkedExample(*window_);
    // Full-width digits, comma and point: the text reads as 12345.6. Lbl(11) repeats it exactly as
    // typed, while the calculated Lbl(1) comes out in half-width figures as 13145.6.
    testing::Text1(*window_, 1)->setText("１２，３４５．６");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QStringList first;
    for (int i = 1; i <= 61; ++i) first << testing::Lbl(*window_, i)->text();
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // The list counts from 0 and the result fields from 1. Equal texts after a second run show
    // that a calculation depends on the inputs alone and not on results already in the fields.
    for (int i = 1; i <= 61; ++i) QCOMPARE(testing::Lbl(*window_, i)->text(), first[i - 1]);
    QCOMPARE(testing::Lbl(*window_, 11)->text(), QString("１２，３４５．６"));
    QCOMPARE(testing::Lbl(*window_, 1)->text(), QString("13145.6"));
  }

  void failedPlanSaysWhyAndKeepsLaterFields() {
    testing::TypeWorkedExample(*window_);
    // The two runs use different rents, 7 and then 6, so a result can be traced to its run:
    // Lbl(20) keeps the 816 of the first, while Lbl(2) takes the new value of the second.
    testing::Text1(*window_, 5)->setText("7");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    const QString old_table_income = testing::Lbl(*window_, 20)->text();
    QCOMPARE(old_table_income, QString("816"));

    testing::Text1(*window_, 5)->setText("6");
    // A period of 0 stops the calculation at 「月返済額①」. Fields are written step by step and not
    // rolled back: those before the failing step are new, and that step's field and the later ones
    // keep their old texts.
    testing::Text1(*window_, 27)->setText("0");
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);

    QCOMPARE(shown.title, QString("ぬぴろアパート収支計画表"));
    QCOMPARE(shown.text, QString("計算できませんでした。"));
    QCOMPARE(shown.informative_text,
             QString("返済期間が 0 のため、「月返済額①」を計算できません。"));
    QCOMPARE(testing::Lbl(*window_, 2)->text(), QString("48"));  // written before the failing step
    QCOMPARE(testing::Lbl(*window_, 15)->text(),
             QString("20."));  // the failing step's field, unchanged
    QCOMPARE(testing::Lbl(*window_, 20)->text(), old_table_income);
  }

  void failedReadingPutsTheCaretInTheField() {
    testing::TypeWorkedExample(*window_);
    // Kanji numerals are not read as a number, although full-width digits are, so this fails on
    // reading the input and not on arithmetic.
    testing::Text1(*window_, 18)->setText("五十");
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QCOMPARE(shown.informative_text,
             QString("「坪単価」に数値を入力してください。（入力：「五十」）"));
    // Coming back from its own message, the window keeps the caret there.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 18));
    // The whole text is selected, so the next key typed replaces the refused entry.
    QCOMPARE(testing::Text1(*window_, 18)->selectedText(), QString("五十"));
    QCOMPARE(testing::Text1(*window_, 18)->text(), QString("五十"));
  }

  // The window's own message must not count as leaving it, whatever the
  // order in which the window system reports the activations around it.
  void caretStaysInTheFieldAtFaultAfterTheMessage_data() {
    QTest::addColumn<QList<int>>("while_open");  // events sent while the box is open
    QTest::addColumn<QList<int>>("after");       // events sent after it closed
    // Held as int because the data columns are lists of int; send() casts each one back to an
    // event type.
    const int activate = QEvent::WindowActivate;
    const int deactivate = QEvent::WindowDeactivate;
    QTest::newRow("none") << QList<int>{} << QList<int>{};
    QTest::newRow("activation while open") << QList<int>{activate} << QList<int>{};
    QTest::newRow("deactivate, activate after") << QList<int>{} << QList<int>{deactivate, activate};
    QTest::newRow("activate, deactivate, activate after")
        << QList<int>{} << QList<int>{activate, deactivate, activate};
    QTest::newRow("activation on both sides") << QList<int>{activate} << QList<int>{activate};
  }

  void caretStaysInTheFieldAtFaultAfterTheMessage() {
    QFETCH(QList<int>, while_open);
    QFETCH(QList<int>, after);
    const auto send = [this](const QList<int>& events) {
      for (const int type : events) {
        // Delivered straight to the window through sendEvent(), so the order is exactly that of
        // the row; the system's real activation is not changed by it.
        QEvent event(static_cast<QEvent::Type>(type));
        QApplication::sendEvent(window_.get(), &event);
      }
    };
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 18)->setText("五十");
    ShownMessage shown;
    // The callback sends the first group of events while the box is still open; the second group
    // follows below, after the click has returned and the box is closed.
    testing::CloseNextMessageBox(&shown, [&] { send(while_open); });
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    send(after);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 18));
    // The selection may be made later than the move of the caret, so it is waited for.
    QTRY_COMPARE(testing::Text1(*window_, 18)->selectedText(), QString("五十"));

    // Once the user types again, an activation leaves the caret where the
    // user has it, without selecting the field's text again.
    QTest::keyClick(testing::Text1(*window_, 18), Qt::Key_End);
    testing::Text1(*window_, 25)->setFocus();
    // Imitates leaving the window and coming back. Were the return to the field at fault still
    // pending, the caret would jump from input 25 back to 18.
    send({QEvent::WindowDeactivate, QEvent::WindowActivate});
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 25));
  }

  // A key that moves on from the field at fault is the user at work again,
  // though the move takes it before the field sees it: an activation after
  // it leaves the caret where the key took it.
  void movingOnByKeyEndsTheReturnToTheFieldAtFault_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab, a jump to the next block") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
  }

  void movingOnByKeyEndsTheReturnToTheFieldAtFault() {
    QFETCH(int, key);
    testing::TypeWorkedExample(*window_);
    // This field is the last of its block, so both Tab and Return jump from it to the first field
    // of the next one.
    QLineEdit* at_fault = testing::Text1(*window_, plan::kLandPricePerTsubo);
    at_fault->setText("五十");
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), at_fault);
    QTest::keyClick(at_fault, Qt::Key(key));
    QLineEdit* next_block = testing::Text1(*window_, plan::kManagementFeeRate);
    QCOMPARE(QApplication::focusWidget(), next_block);
    // The same leave-and-return pair as in the test above, sent now that only the key has moved
    // the caret and nothing has been typed.
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
      QEvent event(type);
      QApplication::sendEvent(window_.get(), &event);
    }
    QCOMPARE(QApplication::focusWidget(), next_block);
  }

  // A failure that an input's value caused puts the caret in that input.
  void arithmeticFailurePutsTheCaretInItsCause_data() {
    // All four rows fail in the same step, 「月返済額①」, so the failing step alone does not settle
    // where the caret goes: the value at fault decides between the rate, 26, and the period, 27.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("zero rate") << 26 << "0"
                               << "金利が 0 のため、「月返済額①」を計算できません。";
    QTest::newRow("zero period") << 27 << "0"
                                 << "返済期間が 0 のため、「月返済額①」を計算できません。";
    QTest::newRow("period overflowing the power")
        << 27 << "30000"
        << "「返済期間」の値が大きすぎるため、「月返済額①」を計算できません。";
    QTest::newRow("rate overflowing the power")
        << 26 << "7500"
        << "「金利（元利均等）」の値が大きすぎるため、「月返済額①」を計算できません。";
  }

  void arithmeticFailurePutsTheCaretInItsCause() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, field)->setText(text);
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    // Starting from the button makes the move visible: the caret can be in the input only because
    // the failure put it there.
    testing::Comd(*window_)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(testing::Comd(*window_), Qt::Key_Space);
    QTRY_COMPARE(shown.informative_text, reason);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, field));
    QCOMPARE(testing::Text1(*window_, field)->selectedText(), text);
  }

  // Whatever is typed is shown as typed: no markup is taken from it, so it
  // can make the window load nothing. Opening the named pipe for reading
  // would block, since no one writes to it.
  void typedMarkupIsShownAsPlainText_data() {
    // The relative p.png of the first and fourth rows is resolved against the working folder,
    // which the test points at a folder holding a pipe of that name.
    QTest::addColumn<QString>("text");
    QTest::newRow("image from a local file") << "<img src=p.png>";
    QTest::newRow("image from /dev/zero") << "<img src=/dev/zero>";
    QTest::newRow("heading") << "<h1>5000</h1>";
    QTest::newRow("anchor") << "<a href=p.png>5</a>";
    QTest::newRow("entity") << "&lt;5000";
  }

  void typedMarkupIsShownAsPlainText() {
    QFETCH(QString, text);
    // Long enough not to fit 「建物（６０％）」, Lbl(11), which then shows
    // the whole text as its tooltip, in lines of 60 characters.
    const QString typed = text + QString(60, '9');
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath("p.png");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The working folder belongs to the whole process, so it is remembered here and restored at
    // the end, before the temporary folder is deleted.
    const QString working_folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));

    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->setText(typed);
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(shown.plain_text_only);
    // The message quotes only the first 20 characters and an ellipsis. For the heading row those
    // are the 13 characters of 「<h1>5000</h1>」 and seven of the nines added to it.
    QCOMPARE(shown.informative_text,
             "「建築費」に数値を入力してください。（入力：「" + typed.left(20) + "…」）");
    QLabel* building = testing::Lbl(*window_, 11);
    QCOMPARE(building->textFormat(), Qt::PlainText);
    // The result field shows the raw text even though reading the input failed, so markup can
    // reach the label and its format has to be plain text.
    QCOMPARE(building->text(), typed);
    // A tooltip request built by hand stands in for resting the pointer on the label, so the test
    // needs neither a real pointer nor the hover delay.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), building->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(building, &hover);
    QVERIFY(QToolTip::isVisible());
    // The tooltip breaks after 60 characters. The heading row has 13 + 60 = 73, so its second line
    // holds the last 13.
    QCOMPARE(testing::ToolTipAsShown(), typed.left(60) + "\n" + typed.mid(60));
    QToolTip::hideText();
    QVERIFY(QDir::setCurrent(working_folder));
  }

  void whateverIsPastedKeepsTheWindowWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // This row is exactly at the field's limit, so the paste itself is accepted and the failure
    // comes only from the size of the number.
    QTest::newRow("as many digits as a field takes")
        << QString(InputField::kMaxLength, '9') << "「建築費」の数値が大きすぎます。";
    QTest::newRow("control characters")
        << QString("50\t00\n\x01") << "「建築費」に数値を入力してください。";
    QTest::newRow("right-to-left mark")
        << QString("\u200F5000\u202E") << "「建築費」に数値を入力してください。";
    QTest::newRow("emoji") << QString("🏠5000") << "「建築費」に数値を入力してください。";
    // Half of a surrogate pair: a QString can hold it, but it is not a valid character, so
    // anything that converts or draws the text has to cope with it.
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD800)) << "「建築費」に数値を入力してください。";
    QTest::newRow("markup") << QString("<b>5000</b>") << "「建築費」に数値を入力してください。";
  }

  void whateverIsPastedKeepsTheWindowWhole() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->setFocus();
    QApplication::clipboard()->setText(text);
    testing::Text1(*window_, 1)->selectAll();
    // Pasting by key goes through the field's own input handling, which setText() would bypass;
    // the selection made before it lets the paste replace the old value.
    QTest::keyClick(testing::Text1(*window_, 1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(testing::Text1(*window_, 1)->text(), text);

    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // Only the start is compared, as the message may go on to quote the input. The next check
    // makes sure that a line break in the input does not get into that message.
    QVERIFY2(shown.informative_text.startsWith(reason), qPrintable(shown.informative_text));
    QVERIFY(!shown.informative_text.contains('\n'));
    QCOMPARE(testing::Text1(*window_, 1)->text(), text);
    // The expected text takes a round trip through UTF-8. A lone surrogate does not survive it, so
    // the label is held to what the conversion leaves while the input keeps the raw text.
    QCOMPARE(testing::Lbl(*window_, 11)->text(),
             testing::Text1(*window_, 1)->text().toUtf8().constData());
    // repaint() draws at once and not at the next event, so trouble with drawing the odd text
    // shows up within the row that caused it.
    testing::Lbl(*window_, 11)->repaint();
  }

  // A field holds at most InputField::kMaxLength characters: more would
  // freeze the window. A longer paste, from the keyboard or the field's own
  // menu, or a keystroke past the limit is refused whole and says why.
  void tooLongAPasteIsRefusedWhole_data() {
    // The counts are written as qsizetype throughout because Qt Test requires a row's values to
    // have exactly the column's type.
    QTest::addColumn<qsizetype>("kept");
    QTest::addColumn<qsizetype>("pasted");
    QTest::addColumn<bool>("from_menu");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("character");  // what is pasted, so many times
    QTest::newRow("one character too many")
        << qsizetype{0} << InputField::kMaxLength + 1 << false << "32,768"
        << "7";
    QTest::newRow("ten million characters")
        << qsizetype{0} << qsizetype{10000000} << false << "10,000,000"
        << "7";
    // 30000 characters kept and 2768 pasted make 32768, one more than the limit. The message
    // counts the 2,768 that were to be entered, not the total.
    QTest::newRow("onto a long text") << qsizetype{30000} << qsizetype{2768} << false << "2,768"
                                      << "7";
    QTest::newRow("from the field's menu") << qsizetype{0} << qsizetype{40000} << true << "40,000"
                                           << "7";
    // An emoji is one character to the user, and to the limit and the count.
    QTest::newRow("emoji one too many")
        << qsizetype{0} << InputField::kMaxLength + 1 << false << "32,768"
        << "😀";
    QTest::newRow("emoji onto a long text")
        << qsizetype{20000} << qsizetype{12768} << false << "12,768"
        << "😀";
  }

  void tooLongAPasteIsRefusedWhole() {
    QFETCH(qsizetype, kept);
    QFETCH(qsizetype, pasted);
    QFETCH(bool, from_menu);
    QFETCH(QString, count);
    QFETCH(QString, character);
    QLineEdit* field = testing::Text1(*window_, 5);
    const QString before = QString(kept, '1');
    field->setText(before);
    field->setFocus();
    // Puts the caret at the end without selecting, so the paste adds to the kept text; over a
    // selection it would replace it, and the total would be smaller.
    field->end(false);
    QApplication::clipboard()->setText(character.repeated(pasted));
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    if (from_menu) {
      QMenu* menu = nullptr;
      // The menu runs its own event loop and holds up sendEvent() below, so the callback that uses
      // it has to be queued beforehand.
      QTimer::singleShot(0, field, [&menu, field] {
        menu = field->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        const QString paste_keys =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
          // QLineEdit's menu writes the shortcut after a tab in the item's text. Matching on that
          // finds the paste item whatever language the menu is in.
          if (action->text().endsWith('\t' + paste_keys)) paste = action;
        }
        QVERIFY(paste != nullptr);
        paste->trigger();
        // Ends the menu's event loop, which lets sendEvent() return to the test.
        menu->close();
      });
      // The pointer's right button opens the field's own menu.
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                              field->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(field, &event);
      // The message may appear only after the menu has gone, so it is waited for here; the
      // keyboard path below reads it directly.
      QTRY_VERIFY(!shown.text.isEmpty());
    } else {
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Refused whole means that not even the part which would still have fitted is entered.
    QCOMPARE(field->text(), before);
    QCOMPARE(shown.text, QString("入力できませんでした。"));
    QCOMPARE(shown.informative_text,
             "「家 　賃」に入力できるのは 32,767 文字までです。入力しようとした文字列は " + count +
                 " 文字のため、入力しませんでした。欄の内容は変わっていません。");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), field);
  }

  // 20,000 emoji are 20,000 characters, within the limit: taken whole.
  void emojiCountAsOneCharacterEach() {
    QLineEdit* field = testing::Text1(*window_, 5);
    field->clear();
    field->setFocus();
    // Each emoji takes two UTF-16 units, so 20,000 of them are 40,000 units. That is beyond the
    // limit if units are counted and within it if characters are, so the paste succeeds only with
    // the latter.
    const QString emoji = QString("😀").repeated(20000);
    QApplication::clipboard()->setText(emoji);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), emoji);
    QCOMPARE(InputField::Characters(field->text()), qsizetype{20000});
    // Up to the limit exactly, then one more is refused.
    field->setText(QString("😀").repeated(InputField::kMaxLength - 1));
    field->end(false);
    // The field holds one character less than the limit, so this digit fills it exactly and must
    // be taken without a message.
    QTest::keyClicks(field, "1");
    QCOMPARE(InputField::Characters(field->text()), InputField::kMaxLength);
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    // The count in the message is of the refused text, here one digit, and the field stays exactly
    // at its limit.
    QTest::keyClicks(field, "2");
    QVERIFY(shown.informative_text.contains("入力しようとした文字列は 1 文字"));
    QCOMPARE(InputField::Characters(field->text()), InputField::kMaxLength);
  }

  void typingPastTheLimitIsRefused() {
    QLineEdit* field = testing::Text1(*window_, 5);
    field->setText(QString(InputField::kMaxLength, '1'));
    field->setFocus();
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::keyClick(field, Qt::Key_2);
    QCOMPARE(field->text(), QString(InputField::kMaxLength, '1'));
    QVERIFY(shown.informative_text.contains("入力しようとした文字列は 1 文字"));
    // Within the limit, typing works as usual.
    QTest::keyClick(field, Qt::Key_Backspace);
    // Backspace has freed one place, so the same key that was refused above now fits: the last 1
    // has become a 2 and the length is the limit again.
    QTest::keyClick(field, Qt::Key_2);
    QCOMPARE(field->text(), QString(InputField::kMaxLength - 1, '1') + "2");
  }

  void fullWidthDigitsCalculate() {
    testing::TypeWorkedExample(*window_);
    // These are the worked example's own cost and rate, 5000 and 2.5, in full-width digits, so the
    // result must equal that of the half-width inputs.
    testing::Text1(*window_, 1)->setText("５０００");
    testing::Text1(*window_, 26)->setText("２．５");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QCOMPARE(testing::Lbl(*window_, plan::kYear30Accumulated)->text(),
             testing::WorkedExampleResult(plan::kYear30Accumulated));
  }

  void resultFieldsNeverTakeTheFocus() {
    testing::Text1(*window_, 2)->setFocus();
    // The focus is set on an input first, so a click that wrongly took it, or merely cleared it,
    // would be noticed.
    QTest::mouseClick(testing::Lbl(*window_, 1), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 2));
    for (int i = 1; i <= 61; ++i) QCOMPARE(testing::Lbl(*window_, i)->focusPolicy(), Qt::NoFocus);
  }

  void contextMenuCopiesTheWholePlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    const QPoint on_empty_area = testing::LayoutArea(*window_)->mapToGlobal(QPoint(1010, 5));
    const auto menu = window_->ContextMenuAt(on_empty_area);
    QCOMPARE(menu->actions().size(), 10);  // with two separators
    QCOMPARE(menu->actions().at(7)->text(), QString("長期収支(&L)"));
    QCOMPARE(menu->actions().at(8)->text(), QString("相続税の試算(&J)"));
    QCOMPARE(menu->actions().at(8)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    QCOMPARE(menu->actions().at(9)->text(), QString("計画の比較(&K)"));
    QCOMPARE(menu->actions().at(9)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(menu->actions().at(0)->text(), QString("計画表をコピー(&C)"));
    QCOMPARE(menu->actions().at(2)->text(), QString("印刷(&P)…"));
    QCOMPARE(menu->actions().at(2)->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(menu->actions().at(3)->text(), QString("PDFに保存(&D)…"));
    QCOMPARE(menu->actions().at(4)->text(), QString("Excel形式で保存(&E)…"));
    QCOMPARE(menu->actions().at(6)->text(), QString("投資指標(&I)"));
    QCOMPARE(menu->actions().at(6)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    menu->actions().at(0)->trigger();

    // The plan's name and the date, the plan, then the block of its figures
    // (its lines are the wording's to test).
    const std::string_view golden = plan::testing::kWorkedExampleCopiedPlan;
    const QString heading =
        "物件名\t\n作成日\t" + QDate::currentDate().toString("yyyy年M月d日") + "\n\n";
    const QString plan =
        heading + QString::fromUtf8(golden.data(), static_cast<qsizetype>(golden.size()));
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.left(plan.size()), plan);
    QVERIFY(copied.mid(plan.size()).startsWith("\n投資指標\n表面利回り\t12.41%\n"));
  }

  // The print marks a plan as incomplete until a calculation completes,
  // and again after a failed one.
  void planIsCompleteOnlyAfterACompleteRun() {
    QVERIFY(!window_->PlanComplete());
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanComplete());
    // The previous run was complete, so the flag has to be taken back; it must not merely stay at
    // its initial value.
    testing::Text1(*window_, 27)->setText("0");
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!window_->PlanComplete());
  }

  void resultFieldMenuCopiesItsText() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QLabel* field = testing::Lbl(*window_, 59);
    const auto menu = window_->ContextMenuAt(field->mapToGlobal(field->rect().center()));
    QCOMPARE(menu->actions().size(), 11);
    QCOMPARE(menu->actions().at(0)->text(), QString("コピー"));
    menu->actions().at(0)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("4114."));
  }

  // Every input is named by what it is, its unit the description; every
  // result by its caption (row and column in the table), its figure the
  // text, its state the description.
  void screenReadersFindCaptions_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("建築費") << 1 << "建築費"
                            << "単位：万円";
    QTest::newRow("金利") << 26 << "金利（元利均等）"
                          << "単位：％";
    QTest::newRow("坪") << 17 << "土地 坪数"
                        << "単位：坪";
    QTest::newRow("％") << 23 << "管理費率"
                        << "単位：％";
  }

  void screenReadersFindCaptions() {
    QFETCH(int, input);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QCOMPARE(testing::Text1(*window_, input)->accessibleName(), name);
    QCOMPARE(testing::Text1(*window_, input)->accessibleDescription(), unit);

    // Fetched once, before the calculation, and asked again after each change, so its answers have
    // to follow the label's current state: not yet calculated, then current, then out of date.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(testing::Lbl(*window_, 53));
    QVERIFY(field != nullptr);
    QCOMPARE(field->text(QAccessible::Name), QString("10年目 年間実収入"));
    QCOMPARE(field->text(QAccessible::Description), QString("まだ計算していません"));
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // The name is taken by the caption, so the figure is read through the text interface, over its
    // whole length.
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             testing::WorkedExampleResult(53));
    // An empty description stands for a current result; the two other states are spelled out.
    QCOMPARE(field->text(QAccessible::Description), QString());
    QCOMPARE(
        QAccessible::queryAccessibleInterface(testing::Lbl(*window_, 2))->text(QAccessible::Name),
        QString("家賃収入 月額収入"));
    // Greyed after a change, and said so.
    testing::Text1(*window_, 5)->setText("7");
    QCOMPARE(field->text(QAccessible::Description),
             QString("入力が変更されたあとの古い結果です。「計算」を押してください"));
  }

  // A completed plan says what it came to in the status bar, and asks
  // there, without a dialog, about a figure few people mean.
  void statusBarSaysWhatTheCalculationDid() {
    testing::TypeWorkedExample(*window_);
    // What comes of typing 2.5 percent as a fraction. It is a valid rate, so the plan completes,
    // and the doubt is only added to the end of the status text.
    testing::Text1(*window_, 26)->setText("0.025");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanComplete());
    auto* status = window_->findChild<QLabel*>("CalculationStatus");
    QVERIFY(status->isVisible());
    // The start and the end are checked separately because the total stands between them.
    QVERIFY2(status->text().startsWith("計算しました。年間収支合計 "), qPrintable(status->text()));
    QVERIFY2(status->text().endsWith("金利 0.025％ は小さすぎませんか？"),
             qPrintable(status->text()));
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->role(), QAccessible::Notification);
  }

  void smallWindowScrollsTheLayout() {
    window_->resize(800, 500);
    auto* scroll = window_->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    // The window's new size reaches the scroll area by events: wait for
    // the scroll bars it brings and the button laid out in the sheet.
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QTRY_COMPARE(testing::Comd(*window_)->geometry(), QRect(789, 689, 206, 33));
    scroll->ensureWidgetVisible(testing::Comd(*window_));
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
  }

 private:
  // Rebuilt by init() for each test and data row; the widgets that Text1(), Lbl() and Comd()
  // return belong to this window, so pointers to them must not outlive the test.
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1Behaviour)
#include "form1_behaviour_test.moc"
