// The plan as a document: saved and opened again, named, asked about before
// edits are lost, and never handed over stale without a word.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "plan_io/line_escape.h"
#include "ui/box_label.h"
#include "ui/calculate_button.h"
#include "ui/form1.h"
#include "ui/plan_document.h"
#include "ui/text_conversion.h"
#include "window_test_support.h"
#include "worked_example.h"

namespace ui {
namespace {

using testing::ShownMessage;

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList Results(const Form1& window) {
  QStringList texts;
  for (int i = 1; i <= 61; ++i) texts << testing::Lbl(window, i)->text();
  return texts;
}

bool AnyResultStale(const Form1& window) {
  for (int i = 1; i <= 61; ++i) {
    if (testing::Lbl(window, i)->Stale()) return true;
  }
  return false;
}

QString ShownTitle(const Form1& window) { return window.windowHandle()->title(); }

// Answers each modal dialog once as it opens, as answer says, recording the
// titles asked; answer returns true at the last dialog.
class DialogAnswers {
 public:
  explicit DialogAnswers(std::function<bool(QWidget&)> answer) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || asked.contains(modal->windowTitle())) return;
      asked << modal->windowTitle();
      if (answer(*modal)) poll_.stop();
    });
    poll_.start();
  }

  QStringList asked;

 private:
  QTimer poll_;
};

// Picks path in a save dialog and accepts it, as its own button does.
void ChooseFile(QFileDialog& dialog, const QString& path) {
  dialog.selectFile(path);
  static_cast<QDialog&>(dialog).accept();
}

class PlanDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // The file dialog's history goes to the test's own settings, not the
  // user's ~/.config/QtProject.conf.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
    QVERIFY(folder_.isValid());
    path_ = folder_.filePath("駅前.aplan");
  }
  void cleanup() {
    // A window left modified would ask on closing.
    window_->setWindowModified(false);
    window_.reset();
    QFile::remove(path_);
  }

  // Every text a field can hold comes back as it was, name included, and
  // the plan is calculated on opening as 「計算」 would.
  void savedPlanOpensAsItWas() {
    testing::TypeWorkedExample(*window_);
    const QStringList odd = {" 5000 ",
                             "５００",
                             "3\u00A000",
                             "a=b\\c",
                             "x\ty\rz",
                             "\u2028=1+1",
                             QString(3, QChar(0x1B)),
                             "\u200B6",
                             "",
                             "\u00A0"};
    const int fields[] = {1, 2, 3, 5, 6, 7, 8, 17, 18, 23};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      testing::Text1(*window_, fields[i])->setText(odd[static_cast<qsizetype>(i)]);
    }
    QStringList typed;
    for (const int index : plan::kInputFields) typed << testing::Text1(*window_, index)->text();
    SetName("山田様 [*] 案");
    QVERIFY(window_->Document().SaveTo(path_));
    QVERIFY(!window_->isWindowModified());

    Form1 reopened;
    QVERIFY(testing::ShowAndActivate(reopened));
    ShownMessage failure;
    testing::CloseNextMessageBox(&failure);  // the odd texts do not calculate
    QVERIFY(reopened.Document().Open(path_));
    QStringList read;
    for (const int index : plan::kInputFields) read << testing::Text1(reopened, index)->text();
    QCOMPARE(read, typed);
    QCOMPARE(reopened.Document().PlanName(), QString("山田様 [*] 案"));
    QCOMPARE(ShownTitle(reopened), QString("山田様 [*] 案 — ぬぴろアパート収支計画表"));
    QCOMPARE(failure.text, QString("計算できませんでした。"));
    reopened.setWindowModified(false);
  }

  void openingCalculatesThePlan() {
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->Document().SaveTo(path_));
    Form1 reopened;
    QVERIFY(testing::ShowAndActivate(reopened));
    QVERIFY(reopened.Document().Open(path_));
    for (int i = 1; i <= 61; ++i) {
      QCOMPARE(testing::Lbl(reopened, i)->text(),
               QString::fromUtf8(plan::testing::kWorkedExampleResults[i - 1].data()));
    }
    QVERIFY(reopened.PlanCurrent());
    QVERIFY(!reopened.isWindowModified());
  }

  // The file plan-calc reads is the window's plan: its results, byte for
  // byte, are the window's.
  void planCalcDrawsUpTheWindowsPlan() {
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 1)->setText("１２，３４５．６");
    testing::Text1(*window_, 26)->setText(" 1.75\u3000");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanCurrent());
    QVERIFY(window_->Document().SaveTo(path_));
    QProcess plan_calc;
    plan_calc.start(PLAN_CALC_PROGRAM, {path_});
    QVERIFY(plan_calc.waitForFinished(10000));
    QCOMPARE(plan_calc.exitCode(), 0);
    QByteArray expected;
    for (int i = 1; i <= 61; ++i) {
      expected +=
          "Lbl(" + QByteArray::number(i) + ")=" +
          QByteArray::fromStdString(plan::EscapedText(ToUtf8(testing::Lbl(*window_, i)->text()))) +
          "\n";
    }
    QCOMPARE(plan_calc.readAllStandardOutput(), expected);
  }

  // The first save asks for the plan's name, and the save dialog offers a
  // file named by it, with the plan files' suffix; the file is saved there
  // and the window remembers it.
  void firstSaveAsksTheNameAndOffersAFileNamedByIt() {
    testing::TypeWorkedExample(*window_);
    QString offered;
    DialogAnswers answers([&](QWidget& modal) {
      if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
        offered = QFileInfo(files->selectedFiles().value(0)).fileName();
        ChooseFile(*files, folder_.filePath("saved"));  // the dialog adds the suffix
        return true;
      }
      modal.findChild<QLineEdit*>()->setText("  駅前の土地 ");
      static_cast<QDialog&>(modal).accept();
      return false;
    });
    QVERIFY(window_->Document().Save());
    QCOMPARE(answers.asked, (QStringList{"物件名", "名前を付けて保存"}));
    const QDate today = QDate::currentDate();
    QCOMPARE(offered, "駅前の土地_収支計画表_" + today.toString("yyyyMMdd") + ".aplan");
    const QString saved = folder_.filePath("saved.aplan");
    QCOMPARE(window_->Document().FilePath(), QFileInfo(saved).absoluteFilePath());
    QVERIFY(Contents(saved).startsWith("# apartment-plan plan 1\nName=駅前の土地\n"));
    QVERIFY(!window_->isWindowModified());
    QFile::remove(saved);
  }

  // A file that is no plan is refused with its name and line; the window
  // keeps everything it had.
  void badFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("another shape")
        << QByteArray("# apartment-plan plan 1\nText1(1)=1\nabc\n") << "3 行目";
    QTest::newRow("no field") << QByteArray("# apartment-plan plan 1\nText1(4)=1\n") << "2 行目";
    QTest::newRow("no header") << QByteArray("Text1(1)=1\n") << "1 行目";
    QTest::newRow("not UTF-8") << QByteArray("# apartment-plan plan 1\nText1(1)=\xff\n")
                               << "2 行目";
  }

  void badFileLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    const QStringList before = Results(*window_);
    QVERIFY(Write(path_, bytes));
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QVERIFY(!window_->Document().Open(path_));
    QCOMPARE(shown.text, QString("計画を開けませんでした。"));
    QVERIFY2(shown.informative_text.contains("駅前.aplan") && shown.informative_text.contains(said),
             qPrintable(shown.informative_text));
    QVERIFY(shown.plain_text_only);
    QCOMPARE(testing::Text1(*window_, 1)->text(), QString("5000"));
    QCOMPARE(Results(*window_), before);
    QVERIFY(window_->Document().FilePath().isEmpty());
    QVERIFY(window_->PlanCurrent());
  }

  void missingFileIsNamed() {
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QVERIFY(!window_->Document().Open(folder_.filePath("none.aplan")));
    QVERIFY(shown.informative_text.contains("none.aplan"));
  }

  // A failed save says why and leaves the plan unsaved.
  void failedSaveKeepsThePlanUnsaved() {
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->Document().SaveTo(path_));
    testing::Text1(*window_, 1)->setText("6000");
    QVERIFY(window_->isWindowModified());
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    QVERIFY(!window_->Document().SaveTo(folder_.path()));  // a folder
    QCOMPARE(shown.text, QString("計画を保存できませんでした。"));
    QVERIFY(!shown.informative_text.isEmpty());
    QVERIFY(window_->isWindowModified());
    QCOMPARE(window_->Document().FilePath(), QFileInfo(path_).absoluteFilePath());
    QVERIFY(Contents(path_).contains("Text1(1)=5000\n"));
  }

  // The title names the plan, and carries the modified mark after an edit.
  void titleNamesThePlanAndMarksEdits() {
    QCOMPARE(ShownTitle(*window_), QString("ぬぴろアパート収支計画表"));
    SetName("駅前の土地");
    QCOMPARE(ShownTitle(*window_), QString("駅前の土地 — ぬぴろアパート収支計画表*"));
    QVERIFY(window_->Document().SaveTo(path_));
    QCOMPARE(ShownTitle(*window_), QString("駅前の土地 — ぬぴろアパート収支計画表"));
    QTest::keyClicks(testing::Text1(*window_, 1), "5");
    QVERIFY(window_->isWindowModified());
    QVERIFY(Contents(path_).contains("Name=駅前の土地\n"));
  }

  // A window whose plan went to a file asks before edits are lost; the
  // three answers do what they say.
  void closingAsksAboutUnsavedEdits_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("保存") << "保存" << true << true;
    QTest::newRow("保存しない") << "保存しない" << true << false;
    QTest::newRow("キャンセル") << "キャンセル" << false << false;
  }

  void closingAsksAboutUnsavedEdits() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->Document().SaveTo(path_));
    testing::Text1(*window_, 1)->setText("6000");
    ShownMessage shown;
    testing::AnswerNextQuestion(&shown, answer);
    QCOMPARE(window_->close(), closed);
    QCOMPARE(shown.text, QString("変更を保存しますか？"));
    QVERIFY(shown.plain_text_only);
    QCOMPARE(Contents(path_).contains("Text1(1)=6000\n"), saved);
  }

  // 新規 asks the same way, then empties every field as at the start.
  void newPlanAsksThenStartsEmpty() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->Document().SaveTo(path_));
    testing::Text1(*window_, 1)->setText("6000");
    ShownMessage shown;
    testing::AnswerNextQuestion(&shown, "キャンセル");
    window_->Document().NewAction()->trigger();
    QCOMPARE(testing::Text1(*window_, 1)->text(), QString("6000"));
    testing::AnswerNextQuestion(&shown, "保存しない");
    window_->Document().NewAction()->trigger();
    for (const int index : plan::kInputFields) {
      QCOMPARE(testing::Text1(*window_, index)->text(), QString());
    }
    QCOMPARE(Results(*window_), QStringList(61, QString()));
    QVERIFY(!AnyResultStale(*window_));
    QVERIFY(!window_->findChild<QLabel*>("StaleNotice")->isVisible());
    QCOMPARE(ShownTitle(*window_), QString("ぬぴろアパート収支計画表"));
    QVERIFY(window_->Document().FilePath().isEmpty());
    // Active again after the question, the caret is in the first field.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Text1(*window_, 1));
  }

  // A window that never touched a file closes without asking, as always.
  void windowWithoutAFileClosesWithoutAsking() {
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->close());
  }

  // A plan file dropped on the window, or on one of its fields, opens.
  void droppedPlanFileOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the window") << "Form1";
    QTest::newRow("a field") << "Text1(5)";
  }

  void droppedPlanFileOpens() {
    QFETCH(QString, target);
    QVERIFY(Write(path_, "# apartment-plan plan 1\nName=落とした案\nText1(1)=4000\n"));
    QWidget* on = target == "Form1" ? window_.get() : window_->findChild<QWidget*>(target);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path_)});
    data.setText(path_);
    const QPoint at = on->rect().center();
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);  // the plan is incomplete
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(on, &drop);
    QCOMPARE(testing::Text1(*window_, 1)->text(), QString("4000"));
    QCOMPARE(testing::Text1(*window_, 5)->text(), QString());
    QCOMPARE(window_->Document().PlanName(), QString("落とした案"));
  }

  // An input changed after a calculation greys the results, texts kept,
  // and the status bar says so until the next calculation.
  void editAfterCalculatingGreysThePlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!AnyResultStale(*window_));
    auto* notice = window_->findChild<QLabel*>("StaleNotice");
    QVERIFY(!notice->isVisible());
    QTest::keyClicks(testing::Text1(*window_, 2), "0");
    QVERIFY(!window_->PlanCurrent());
    for (int i = 1; i <= 61; ++i) {
      QVERIFY(testing::Lbl(*window_, i)->Stale());
    }
    QCOMPARE(testing::Lbl(*window_, 1)->text(), QString("5800"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QString("入力が変更されています。「計算」を押してください"));
    QCOMPARE(notice->textFormat(), Qt::PlainText);
    // Outside the sheet: below the laid-out area's view.
    QVERIFY(!notice->parentWidget()->geometry().intersects(
        window_->findChild<QScrollArea*>()->geometry()));
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!AnyResultStale(*window_));
    QVERIFY(!notice->isVisible());
    QCOMPARE(testing::Lbl(*window_, 1)->text(), QString("10300"));
  }

  // Copying a stale plan asks first; each answer does what it says, and a
  // plan copied as it is says so on its first line.
  void staleCopyAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("first_line");
    QTest::newRow("計算してから出力") << "計算してから出力"
                                      << "ぬぴろアパート収支計画表";
    QTest::newRow("このまま出力")
        << "このまま出力"
        << "入力が変更されています：この計画表の結果は変更後の入力で計算されていません";
    QTest::newRow("キャンセル") << "キャンセル"
                                << "untouched";
  }

  void staleCopyAsksFirst() {
    QFETCH(QString, answer);
    QFETCH(QString, first_line);
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    testing::Text1(*window_, 1)->setText("6000");
    testing::Text1(*window_, 2)->setText("700");
    QApplication::clipboard()->setText("untouched");
    ShownMessage shown;
    testing::AnswerNextQuestion(&shown, answer);
    window_->Output().CopyPlanAction()->trigger();
    QCOMPARE(shown.text,
             QString("計画表は今の入力で計算されていません。出力する前に計算しますか？"));
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0), first_line);
    QCOMPARE(testing::Lbl(*window_, 1)->text(),
             answer == "計算してから出力" ? QString("7000") : QString("5800"));
  }

  // The menu bar has the commands people look for, with their keys; the
  // sheet keeps its place below it.
  void menuBarOffersTheCommands() {
    auto* bar = window_->findChild<QMenuBar*>("MenuBar");
    QVERIFY(bar != nullptr);
    QStringList menus;
    QStringList entries;
    for (QAction* menu : bar->actions()) {
      menus << menu->text();
      for (QAction* entry : menu->menu()->actions()) {
        if (!entry->isSeparator()) {
          entries << entry->text() + " " + entry->shortcut().toString(QKeySequence::PortableText);
        }
      }
    }
    // Each with its access key, as Japanese programs show it.
    QCOMPARE(menus, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "ヘルプ(&H)"}));
    QCOMPARE(entries, (QStringList{"新規(&N) Ctrl+N", "開く(&O)… Ctrl+O", "保存(&S) Ctrl+S",
                                   "名前を付けて保存(&A)… Ctrl+Shift+S", "物件名(&M)… ",
                                   "印刷(&P)… Ctrl+P", "PDFに保存(&D)… ", "Excel形式で保存(&E)… ",
                                   "終了(&X) Ctrl+Q", "計画表をコピー(&C) Ctrl+Shift+C",
                                   "投資指標(&I) Ctrl+I", "使い方(&H) F1", "バージョン情報(&A) "}));
    QVERIFY(bar->geometry().bottom() <
            testing::LayoutArea(*window_)->mapTo(window_.get(), QPoint()).y());
  }

  // In a field Ctrl+C copies the field's selection; Ctrl+Shift+C copies the
  // whole plan from anywhere.
  void copyKeysKeepTheirPlaces() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QLineEdit* field = testing::Text1(*window_, 1);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("5000"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 0),
             QString("ぬぴろアパート収支計画表"));
  }

  // The help window names each input's unit and each result's rule, and
  // every command of the menu bar as the menu shows it, with its key.
  void helpShowsTheRulesOnF1() {
    QTest::keyClick(testing::Text1(*window_, 1), Qt::Key_F1);
    auto* help = window_->findChild<QDialog*>("HelpWindow");
    QVERIFY(help != nullptr);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QString("使い方"));
    const QString text = help->findChild<QPlainTextEdit*>()->toPlainText();
    QVERIFY(text.contains("「返済期間」（単位：年）"));
    QVERIFY(text.contains("「月返済額①」"));
    auto* bar = window_->findChild<QMenuBar*>("MenuBar");
    QVERIFY(bar != nullptr);
    int commands = 0;
    for (QAction* menu : bar->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->isSeparator()) continue;
        ++commands;
        // 「開く(&O)…」 as 「開く…」, the access key left out.
        QString named = entry->text().remove(QRegularExpression("\\(&.\\)"));
        const QString keys = entry->shortcut().toString(QKeySequence::PortableText);
        if (!keys.isEmpty()) named += " " + keys;
        QVERIFY2(text.contains(named), qPrintable(named));
      }
    }
    QVERIFY(commands >= 13);
    help->close();
  }

 private:
  void SetName(const QString& name) {
    // The dialog is the name's only way in: answer it as the user would.
    QTimer::singleShot(0, [name] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), QString("物件名"));
      dialog->findChild<QLineEdit*>()->setText(name);
      dialog->accept();
    });
    window_->Document().PlanNameAction()->trigger();
  }

  std::unique_ptr<Form1> window_;
  QTemporaryDir folder_;
  QString path_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanDocumentTest)
#include "plan_document_test.moc"
