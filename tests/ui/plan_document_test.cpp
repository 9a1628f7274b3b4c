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
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "calc/further_inputs.h"
#include "plan_io/field_lines.h"
#include "plan_io/line_escape.h"
#include "plan_io/plan_file.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/widgets/box_label.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "window_test_support.h"
#include "worked_example.h"

namespace ui {
namespace {

using testing::ChooseFile;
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

class PlanDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // The file dialog's history goes to the test's own settings, not the
  // user's ~/.config/QtProject.conf.
  void initTestCase() { QVERIFY(testing::KeepSettingsIn(settings_folder_)); }

  void init() {
    // Each case starts with no recent files and no last folder.
    PlanSettings settings;
    settings.SetValue("Files/RecentFiles", QVariant());
    settings.SetValue("Files/LastFolder", QVariant());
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
    // The file is open in one window at a time.
    window_->Document().New();

    Form1 reopened;
    QVERIFY(testing::ShowAndActivate(reopened));
    ShownMessage failure;
    testing::CloseNextMessageBox(&failure);  // the odd texts do not calculate
    QVERIFY(reopened.Document().Open(path_));
    QStringList read;
    for (const int index : plan::kInputFields) read << testing::Text1(reopened, index)->text();
    QCOMPARE(read, typed);
    QCOMPARE(reopened.Document().PlanName(), QString("山田様 [*] 案"));
    QCOMPARE(ShownTitle(reopened),
             QString("山田様 [*] 案 (駅前.aplan) — ぬぴろアパート収支計画表"));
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

  // A plan file of the first version, kept as a fixture, opens and
  // calculates as it did when the window saved it.
  void aVersion1PlanFileOpens() {
    QVERIFY(window_->Document().Open(QString(PLAN_FIXTURES) + "/plan-version-1.aplan"));
    for (int i = 1; i <= 61; ++i) {
      QCOMPARE(testing::Lbl(*window_, i)->text(), testing::WorkedExampleResult(i));
    }
    QVERIFY(window_->PlanCurrent());
    QCOMPARE(window_->Document().PlanName(), QString("駅前の土地"));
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
        testing::ChooseFile(*files, folder_.filePath("saved"));  // the dialog adds the suffix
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
    QVERIFY(Contents(saved).startsWith(
        QByteArray(plan::kPlanFileHeader.data(), plan::kPlanFileHeader.size()) +
        "\nName=駅前の土地\n"));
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
    QCOMPARE(ShownTitle(*window_), QString("駅前の土地 (駅前.aplan) — ぬぴろアパート収支計画表"));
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

  // 保存 over a file someone else changed since the window opened or last
  // saved it (here another process) asks first, naming the file, and does
  // what the answer says; a file gone since is just written, and one
  // changed by the window's own save alone is no change.
  void savingOverAFileChangedSinceAsksFirst_data() {
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");
    const QString other =
        "printf '# apartment-plan plan 1\nName=同僚の案\nText1(1)=9000\n' > \"$0\"";
    QTest::newRow("changed, 上書きする") << false << other << "上書きする";
    QTest::newRow("changed, 名前を付けて保存…") << false << other << "名前を付けて保存…";
    QTest::newRow("changed, キャンセル") << false << other << "キャンセル";
    QTest::newRow("opened, then changed") << true << other << "上書きする";
    QTest::newRow("removed") << false << "rm \"$0\"" << QString();
    QTest::newRow("unchanged") << true << "true" << QString();
  }

  void savingOverAFileChangedSinceAsksFirst() {
    QFETCH(bool, opened);
    QFETCH(QString, change);
    QFETCH(QString, answer);
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->Document().SaveTo(path_));
    if (opened) {
      // A window of its own, that knows the file from opening it alone.
      window_ = std::make_unique<Form1>();
      QVERIFY(testing::ShowAndActivate(*window_));
      QVERIFY(window_->Document().Open(path_));
    }
    testing::Text1(*window_, 1)->setText("6000");
    QCOMPARE(QProcess::execute("/bin/sh", {"-c", change, path_}), 0);
    const QByteArray theirs = Contents(path_);
    ShownMessage shown;
    if (!answer.isEmpty()) testing::AnswerNextQuestion(&shown, answer);
    const QString elsewhere = folder_.filePath("別案.aplan");
    bool chosen = false;
    if (answer == "名前を付けて保存…")
      testing::WhenOpen<QFileDialog>([&](QFileDialog& dialog) { ChooseFile(dialog, elsewhere); },
                                     &chosen);
    const bool saved = window_->Document().Save();
    QCOMPARE(shown.text,
             answer.isEmpty()
                 ? QString()
                 : "「駅前.aplan」は開いた後にほかで変更されています。上書きしますか？");
    QCOMPARE(saved, answer != "キャンセル");
    QCOMPARE(window_->isWindowModified(), !saved);
    const QString written = answer == "名前を付けて保存…" ? elsewhere : path_;
    QCOMPARE(window_->Document().FilePath(), QFileInfo(written).absoluteFilePath());
    QCOMPARE(Contents(written).contains("Text1(1)=6000\n"), saved);
    if (written != path_ || !saved) QCOMPARE(Contents(path_), theirs);
    if (saved) {
      // Saved again with no one else's change between, nothing is asked.
      DialogAnswers none([](QWidget& modal) {
        static_cast<QDialog&>(modal).reject();
        return false;
      });
      testing::Text1(*window_, 1)->setText("6500");
      QVERIFY(window_->Document().Save());
      QCOMPARE(none.asked, QStringList());
    }
    QFile::remove(elsewhere);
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

  // Every plan with typed or changed content asks before it is lost, with
  // a file or without, by every way of losing it; only a plan as it was
  // opened or saved, or a window never typed into, goes without a question.
  // 開く keeps a plan that is there and opens the file beside it.
  void unsavedPlanAsksBeforeItIsLost_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("asks");
    const QStringList ways = {"Ctrl+Q", "×", "新規", "開く"};
    const std::pair<QString, bool> states[] = {
        {"typed", true},   {"typed and calculated", true}, {"first save failed", true},
        {"renamed", true}, {"never typed into", false},    {"saved", false},
        {"opened", false}};
    for (const auto& [state, asks] : states) {
      for (const QString& way : ways) {
        QTest::addRow("%s, %s", qPrintable(state), qPrintable(way)) << state << way << asks;
      }
    }
  }

  void unsavedPlanAsksBeforeItIsLost() {
    QFETCH(QString, state);
    QFETCH(QString, way);
    QFETCH(bool, asks);
    if (state != "never typed into" && state != "renamed") testing::TypeWorkedExample(*window_);
    if (state == "typed and calculated") {
      QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    } else if (state == "first save failed") {
      ShownMessage failed;
      testing::CloseNextMessageBox(&failed);
      QVERIFY(!window_->Document().SaveTo(folder_.path()));  // a folder
    } else if (state == "renamed") {
      SetName("駅前の土地");
    } else if (state == "saved" || state == "opened") {
      QVERIFY(window_->Document().SaveTo(path_));
      if (state == "opened") {
        window_ = std::make_unique<Form1>();
        QVERIFY(testing::ShowAndActivate(*window_));
        QVERIFY(window_->Document().Open(path_));
      }
    }
    QVERIFY(testing::ShowAndActivate(*window_));  // again, after any dialog
    // The question is cancelled, any other dialog (開く's own) closed.
    QStringList questions;
    DialogAnswers answers([&](QWidget& modal) {
      if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        questions << box->text();
        if (QAbstractButton* cancel = testing::ButtonCaptioned(*box, "キャンセル")) cancel->click();
      } else {
        static_cast<QDialog&>(modal).reject();
      }
      return true;
    });
    const QString before = testing::Text1(*window_, 1)->text();
    if (way == "Ctrl+Q") {
      // The key as the user presses it, in the focused field.
      testing::Text1(*window_, 5)->setFocus();
      QTest::keyClick(testing::Text1(*window_, 5), Qt::Key_Q, Qt::ControlModifier);
    } else if (way == "×") {
      // The window manager's close, as the title bar's button sends it.
      window_->windowHandle()->close();
    } else if (way == "新規") {
      window_->Document().NewAction()->trigger();
    } else {
      window_->Document().OpenAction()->trigger();
    }
    // 開く in a window that holds a plan opens the file in another window:
    // the plan is never at stake there, and nothing is asked.
    const bool asked = asks && way != "開く";
    QCOMPARE(questions, asked ? QStringList{"変更を保存しますか？"} : QStringList{});
    // Cancelled, the plan stays; without a question, it went (開く's dialog
    // cancelled leaves it too).
    const bool gone = !asks && way != "開く";
    QCOMPARE(testing::Text1(*window_, 1)->text(), gone && way == "新規" ? QString() : before);
    QCOMPARE(window_->isVisible(), !(gone && (way == "Ctrl+Q" || way == "×")));
  }

  // Opening a plan empties every result first: a plan whose calculation
  // fails shows none of the last plan's figures, greyed or not, and
  // 「このまま出力」 hands none of them over.
  void openingClearsTheLastPlansFigures() {
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 27)->setText("0");  // 返済期間: the repayment divides by zero
    QVERIFY(window_->Document().SaveTo(path_));
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanCurrent());
    window_->setWindowModified(false);
    ShownMessage failure;
    testing::CloseNextMessageBox(&failure);
    QVERIFY(window_->Document().Open(path_));
    QCOMPARE(failure.text, QString("計算できませんでした。"));
    QStringList left;
    for (int i = 1; i <= 61; ++i) {
      const BoxLabel* field = testing::Lbl(*window_, i);
      if (field->Stale() && !field->text().isEmpty()) left << field->objectName();
    }
    QCOMPARE(left, QStringList());
    QCOMPARE(testing::Lbl(*window_, 15)->text(), QString());  // 月返済額①
    QCOMPARE(testing::Lbl(*window_, 61)->text(), QString());
    ShownMessage asked;
    testing::AnswerNextQuestion(&asked, "このまま出力");
    window_->Output().CopyPlanAction()->trigger();
    QCOMPARE(asked.text, QString("計画表の計算が完了していません。出力する前に計算しますか？"));
    const QString copied = QApplication::clipboard()->text();
    for (const int i : {18, 19, 57, 61}) {  // texts no earlier step writes
      QVERIFY2(!copied.contains("\t" + testing::WorkedExampleResult(i) + "\t") &&
                   !copied.contains("\t" + testing::WorkedExampleResult(i) + "\n"),
               qPrintable(QString::number(i)));
    }
  }

  // Without a documents folder the first save offers the home folder, as
  // an absolute path, never one doubled under the working folder.
  void firstSaveWithoutDocumentsOffersTheHomeFolder() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray old_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    testing::TypeWorkedExample(*window_);
    QString offered;
    DialogAnswers answers([&](QWidget& modal) {
      if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
        offered = files->selectedFiles().value(0);
        files->reject();
        return true;
      }
      modal.findChild<QLineEdit*>()->setText("駅前の土地");
      static_cast<QDialog&>(modal).accept();
      return false;
    });
    const bool saved = window_->Document().Save();
    qputenv("HOME", old_home);
    QVERIFY(!saved);
    QCOMPARE(answers.asked, (QStringList{"物件名", "名前を付けて保存"}));
    QCOMPARE(offered, QDir(home.path()).filePath(window_->Document().SuggestedStem() + ".aplan"));
    QVERIFY(QDir::isAbsolutePath(offered));
  }

  // Variants of a plan are told apart: the title names the plan and its
  // file, the window 「投資指標」 names its plan, and the copied plan starts
  // with the name and the date.
  void titlesNameThePlanAndItsFile() {
    window_->Output().ShowIndicators();
    QWidget* indicators = window_->Output().Indicators();
    QCOMPARE(indicators->windowTitle(), QString("投資指標"));
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    SetName("駅前12戸");
    QCOMPARE(indicators->windowTitle(), QString("投資指標 — 駅前12戸"));
    const QString variant = folder_.filePath("10戸案.aplan");
    QVERIFY(window_->Document().SaveTo(variant));
    QCOMPARE(ShownTitle(*window_), QString("駅前12戸 (10戸案.aplan) — ぬぴろアパート収支計画表"));
    QCOMPARE(indicators->windowTitle(), QString("投資指標 — 駅前12戸 (10戸案.aplan)"));
    QTest::keyClicks(testing::Text1(*window_, 1), "0");
    QCOMPARE(ShownTitle(*window_), QString("駅前12戸 (10戸案.aplan) — ぬぴろアパート収支計画表*"));
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().CopyPlanAction()->trigger();
    const QDate today = QDate::currentDate();
    QCOMPARE(QApplication::clipboard()->text().section('\n', 0, 3),
             "物件名\t駅前12戸\n作成日\t" + today.toString("yyyy年M月d日") +
                 "\n\nぬぴろアパート収支計画表");
    window_->setWindowModified(false);
    window_->Document().NewAction()->trigger();
    QCOMPARE(indicators->windowTitle(), QString("投資指標"));
    QFile::remove(variant);
  }

  // The PDF and the workbook are offered beside the plan file, named after
  // it; without a file, in the default folder under the plan's name.
  void outputsAreOfferedBesideThePlanFile_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PDFに保存…") << "pdf";
    QTest::newRow("Excel形式で保存…") << "xlsx";
  }

  void outputsAreOfferedBesideThePlanFile() {
    QFETCH(QString, suffix);
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QAction* output = suffix == "pdf" ? window_->Output().SavePdfAction()
                                      : window_->Output().SaveWorkbookAction();
    const auto offered = [&] {
      QString path;
      DialogAnswers answers([&](QWidget& modal) {
        path = static_cast<QFileDialog&>(modal).selectedFiles().value(0);
        static_cast<QDialog&>(modal).reject();
        return true;
      });
      output->trigger();
      return path;
    };
    const QDate today = QDate::currentDate();
    QCOMPARE(
        offered(),
        QDir(DefaultFolder()).filePath("収支計画表_" + today.toString("yyyyMMdd") + "." + suffix));
    QVERIFY(window_->Document().SaveTo(folder_.filePath("10戸案.aplan")));
    QCOMPARE(offered(), folder_.filePath("10戸案." + suffix));
    QFile::remove(folder_.filePath("10戸案.aplan"));
  }

  // The PDF of a completed plan goes on after its figures with the plan
  // over the years, its chart and the inheritance-tax estimate, drawn up
  // from the plan's further inputs as the document holds them; a plan whose
  // last calculation failed has none of these pages, though an earlier one
  // completed.
  void pdfCarriesTheProjectionAndTheEstate_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("completed") << false;
    QTest::newRow("failed after a completed one") << true;
  }

  void pdfCarriesTheProjectionAndTheEstate() {
    QFETCH(bool, fails);
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanCurrent());
    plan::FurtherInputs further = window_->Document().FurtherInputs();
    further.estate[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
    window_->Document().SetFurtherInputs(further);
    if (fails) {
      testing::Text1(*window_, 27)->setText("0");  // 返済期間: the repayment divides by zero
      ShownMessage failure;
      testing::CloseNextMessageBox(&failure);
      QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
      QTRY_COMPARE(failure.text, QString("計算できませんでした。"));
    }
    const QString pdf = folder_.filePath("projection.pdf");
    DialogAnswers answers([&](QWidget& modal) {
      if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
        testing::ChooseFile(*files, pdf);
        return true;
      }
      if (QAbstractButton* button =
              testing::ButtonCaptioned(static_cast<QMessageBox&>(modal), "このまま出力")) {
        button->click();
      }
      return false;
    });
    window_->Output().SavePdfAction()->trigger();
    QVERIFY(QFileInfo::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(pages.count('\f'), fails ? 1 : 8);
    if (fails) {
      QVERIFY(!pages.contains("長期収支"));
      QVERIFY(!pages.contains("相続税の試算"));
      return;
    }
    for (const char* line :
         {"1年目\\s+684\\.0\\s+27\\.5", "4886\\.6\\s+0\\.0\\s+2\\.5\\n",
          "35年目\\s+486\\.0\\s+19\\.6",
          // The cumulative of year 35 with the defaults, as the reference figures it.
          "8925\\.4\\s+0\\.0\\s+0\\.0\\s+2\\.5\\n", "税引後CF（マイナス）", "デッドクロス 23年目",
          "その他の財産（万円）\\s+20000", "土地の評価額（貸家建付地）\\s+1968\\.0",
          "建物の評価額（貸家）\\s+2100\\.0", "相続税評価額（建てない場合）\\s+23200\\.0",
          "相続税の総額（建てない場合）\\s+3500\\.0", "納める相続税（建てない場合）\\s+1750\\.0",
          "相続税の総額のグラフ"}) {
      QVERIFY2(pages.contains(QRegularExpression(QString::fromUtf8(line))),
               qPrintable(QString::fromUtf8(line)));
    }
    QFile::remove(pdf);
  }

  // The workbook the window saves holds the plan over the years and the
  // estimate of its completed calculation, with the plan's own further
  // inputs: the rest of the estate, typed beside the sheet, is part of the
  // estate's value without building (23,200 with 20,000 typed).
  void theSavedWorkbookHoldsTheYearsAndTheEstate() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    plan::FurtherInputs further = window_->Document().FurtherInputs();
    further.estate[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
    window_->Document().SetFurtherInputs(further);
    QCOMPARE(testing::Lbl(*window_, 61)->text(), testing::WorkedExampleResult(61));
    // Saved under the name offered, in the test's own default folder.
    QString path;
    bool chosen = false;
    testing::WhenOpen<QFileDialog>(
        [&](QFileDialog& dialog) {
          path = dialog.selectedFiles().value(0);
          static_cast<QDialog&>(dialog).accept();
        },
        &chosen);
    window_->Output().SaveWorkbookAction()->trigger();
    QVERIFY(chosen);
    QVERIFY(QFileInfo::exists(path));
    const auto part = [&](const QString& name) {
      QProcess unzip;
      unzip.start("unzip", {"-p", path, name});
      return unzip.waitForFinished() ? QString::fromUtf8(unzip.readAllStandardOutput()) : QString();
    };
    const QString workbook = part("xl/workbook.xml");
    QVERIFY2(workbook.contains("name=\"長期収支\"") && workbook.contains("name=\"相続税の試算\""),
             qPrintable(workbook));
    QVERIFY(part("xl/worksheets/sheet3.xml").contains("<v>684</v>"));  // the first year's income
    QVERIFY(part("xl/worksheets/sheet4.xml").contains("<v>23200</v>"));
    QVERIFY(part("xl/charts/chart1.xml").contains("'長期収支'!$N$"));
    window_->setWindowModified(false);
    QFile::remove(path);
  }

  // 開く… starts in the folder of the plan last opened or saved, in this
  // window or another, this run or an earlier one.
  void openStartsInTheLastFolderUsed() {
    QTemporaryDir other;
    QVERIFY(other.isValid());
    testing::TypeWorkedExample(*window_);
    QVERIFY(window_->Document().SaveTo(other.filePath("案.aplan")));
    Form1 second;
    QVERIFY(testing::ShowAndActivate(second));
    QString shown;
    DialogAnswers answers([&](QWidget& modal) {
      shown = static_cast<QFileDialog&>(modal).directory().absolutePath();
      static_cast<QDialog&>(modal).reject();
      return true;
    });
    second.Document().OpenAction()->trigger();
    QCOMPARE(shown, QDir(other.path()).absolutePath());
    window_->setWindowModified(false);
  }

  // 「最近使ったファイル」: the ten plans last opened or saved, most recent
  // first, kept for the next run; their names as plain text; a file gone
  // since is taken off the list with a message.
  void recentFilesListTheLastPlans() {
    testing::TypeWorkedExample(*window_);
    QStringList saved;
    for (int i = 1; i <= 12; ++i) {
      saved << folder_.filePath(QString("案%1 & <b>x.aplan").arg(i));
      QVERIFY(window_->Document().SaveTo(saved.back()));
    }
    QVERIFY(window_->Document().Open(saved[4]));  // 案5 heads the list again
    Form1 next_run;                               // a window of its own reads the same settings
    QMenu* recent = next_run.Document().RecentFilesMenu();
    QVERIFY(QMetaObject::invokeMethod(recent, "aboutToShow"));
    QStringList entries;
    for (QAction* entry : recent->actions()) entries << entry->text();
    QStringList expected = {"&1 案5 && <b>x.aplan"};
    for (int i = 12, number = 2; number <= 10; --i) {
      if (i == 5) continue;
      expected << QString(number < 10 ? "&%1" : "1&0").arg(number) +
                      QString(" 案%1 && <b>x.aplan").arg(i);
      ++number;
    }
    QCOMPARE(entries, expected);
    QCOMPARE(recent->actions().at(1)->toolTip(), ShownLiterally(saved[11]));

    // Chosen, an entry opens its plan; a missing one says so and goes.
    QVERIFY(QFile::remove(saved[11]));
    ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    recent->actions().at(1)->trigger();
    QCOMPARE(shown.text, QString("ファイルが見つかりません。"));
    QVERIFY2(shown.informative_text.contains("案12") &&
                 shown.informative_text.contains("「最近使ったファイル」の一覧から外しました"),
             qPrintable(shown.informative_text));
    QVERIFY(shown.plain_text_only);
    QVERIFY(QMetaObject::invokeMethod(recent, "aboutToShow"));
    QCOMPARE(recent->actions().size(), 9);
    QCOMPARE(recent->actions().at(1)->text(), QString("&2 案11 && <b>x.aplan"));
    // Chosen in a window that holds a plan of its own, the file opens in a
    // window beside it, and the plan stays as it was, unsaved.
    next_run.setWindowModified(true);
    recent->actions().at(1)->trigger();
    QCOMPARE(next_run.Document().FilePath(), QString());
    QVERIFY(next_run.isWindowModified());
    Form1* beside = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* plan_window = qobject_cast<Form1*>(widget);
      if (plan_window != nullptr && plan_window != &next_run && plan_window != window_.get())
        beside = plan_window;
    }
    QVERIFY(beside != nullptr);
    QCOMPARE(beside->Document().FilePath(), QFileInfo(saved[10]).absoluteFilePath());
    beside->close();
    next_run.setWindowModified(false);
    for (const QString& path : saved) QFile::remove(path);
  }

  // A settings file with far more recent files than the menu keeps, as one
  // edited by hand or by another program: the menu shows the first ten,
  // each with a key of its own.
  void recentFilesAreTheFirstTenOfTheSettings() {
    QVariantList files;
    for (int i = 1; i <= 10011; ++i)
      files << QFile::encodeName(folder_.filePath(QString("案%1.aplan").arg(i)));
    PlanSettings().SetValue("Files/RecentFiles", files);
    QMenu* recent = window_->Document().RecentFilesMenu();
    QVERIFY(QMetaObject::invokeMethod(recent, "aboutToShow"));
    QStringList entries;
    for (QAction* entry : recent->actions()) entries << entry->text();
    QStringList expected;
    for (int i = 1; i <= 9; ++i) expected << QString("&%1 案%1.aplan").arg(i);
    expected << "1&0 案10.aplan";
    QCOMPARE(entries, expected);
  }

  // The 「物件名」 dialog takes as many characters as a plan file holds,
  // counted as the file reader counts them: an emoji is one.
  void planNameTakesAsManyCharactersAsTheFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString emoji = QString::fromUcs4(U"\U0001F3E0");
    QTest::newRow("32,767 emoji") << emoji.repeated(32767) << emoji.repeated(32767);
    QTest::newRow("one too many") << emoji.repeated(32768) << emoji.repeated(32767);
    QTest::newRow("a letter, then emoji")
        << "a" + emoji.repeated(32767) << "a" + emoji.repeated(32766);
    QTest::newRow("32,767 letters") << QString(32767, 'x') << QString(32767, 'x');
  }

  void planNameTakesAsManyCharactersAsTheFile() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    SetName(typed);
    QCOMPARE(window_->Document().PlanName().size(), kept.size());
    QCOMPARE(window_->Document().PlanName(), kept);
    QVERIFY(window_->Document().SaveTo(path_));
    // The file reader takes the name back whole.
    Form1 reopened;
    ShownMessage incomplete;
    testing::CloseNextMessageBox(&incomplete);
    QVERIFY(reopened.Document().Open(path_));
    QCOMPARE(reopened.Document().PlanName(), kept);
  }

  // Controls and direction marks in a name never reach the window
  // manager: each shows by its code, as in messages, and NUL cuts nothing.
  void titleShowsControlCharactersByTheirCodes() {
    SetName(QString("駅前") + QChar(0x1B) + QChar(0x07) + "\n" + QChar(0x202E) + "gpj" + QChar(0) +
            "案");
    QCOMPARE(ShownTitle(*window_), QString("駅前<U+001B><U+0007><U+000A><U+202E>gpj<U+0000>案 — "
                                           "ぬぴろアパート収支計画表*"));
  }

  // A plan file whose name is not UTF-8 opens from its bytes, shows its
  // name with U+FFFD, and saves back to the same file.
  void fileNameThatIsNotUtf8Opens() {
    const std::string bytes = QFile::encodeName(folder_.path()).toStdString() + "/\xff\xfe案.aplan";
    std::FILE* file = std::fopen(bytes.c_str(), "wb");
    QVERIFY(file != nullptr);
    const std::string_view text = "# apartment-plan plan 1\nName=旧案\nText1(1)=5000\n";
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    QVERIFY(std::fclose(file) == 0 && written);
    ShownMessage incomplete;
    testing::CloseNextMessageBox(&incomplete);
    QVERIFY(window_->Document().OpenFileSystemPath(bytes));
    QCOMPARE(window_->Document().FileSystemPath(), bytes);
    QCOMPARE(ShownTitle(*window_),
             QString("旧案 (\uFFFD\uFFFD案.aplan) — ぬぴろアパート収支計画表"));
    testing::Text1(*window_, 1)->setText("6000");
    QVERIFY(window_->Document().Save());
    file = std::fopen(bytes.c_str(), "rb");
    QVERIFY(file != nullptr);
    char read[256] = {};
    const std::size_t size = std::fread(read, 1, sizeof read, file);
    QVERIFY(std::fclose(file) == 0);
    QVERIFY(std::string_view(read, size).find("Text1(1)=6000\n") != std::string_view::npos);
    QVERIFY(std::remove(bytes.c_str()) == 0);
  }

  // A plan file dropped on the window, or on one of its fields, opens.
  // What the plan holds beside the sheet is kept through opening and
  // saving, and an older file gets what a file of its version held: the
  // defaults of what it lacks, but the tax at its flat rate and no
  // equipment share.
  void furtherInputsAreSavedWithThePlan() {
    QVERIFY(window_->Document().Open(QString(PLAN_FIXTURES) + "/plan-version-3.aplan"));
    const plan::FurtherInputs opened = window_->Document().FurtherInputs();
    QCOMPARE(opened.assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)], "10");
    QCOMPARE(opened.estate[plan::EstateInputPosition(plan::EstateInput::Children)], "3");
    QVERIFY(window_->Document().SaveTo(path_));
    const auto read = plan::ReadPlanFileAt(QFile::encodeName(path_).toStdString());
    QVERIFY(std::holds_alternative<plan::PlanFile>(read));
    QVERIFY(std::get<plan::PlanFile>(read).further == opened);

    QSignalSpy changed(&window_->Document(), &PlanDocument::FurtherInputsChanged);
    plan::FurtherInputs edited = opened;
    edited.assumptions[plan::AssumptionPosition(plan::Assumption::Years)] = "20";
    window_->Document().SetFurtherInputs(edited);
    QVERIFY(window_->isWindowModified());
    QCOMPARE(changed.count(), 1);
    window_->Document().SetFurtherInputs(edited);  // the same again: no edit
    QCOMPARE(changed.count(), 1);

    QVERIFY(window_->Document().SaveTo(path_));
    QVERIFY(window_->Document().Open(QString(PLAN_FIXTURES) + "/plan-version-1.aplan"));
    QVERIFY(window_->Document().FurtherInputs() == plan::FileInputsOfVersion(1));
    QCOMPARE(window_->Document()
                 .FurtherInputs()
                 .assumptions[plan::AssumptionPosition(plan::Assumption::TaxMethod)],
             "0");
    QVERIFY(window_->Document().Open(path_));
    QVERIFY(window_->Document().FurtherInputs() == edited);
    window_->Document().New();
    QVERIFY(window_->Document().FurtherInputs() == plan::FurtherInputs{});
  }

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
                                      << "物件名\t";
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
    QCOMPARE(entries, (QStringList{"新規(&N) Ctrl+N",       "新しいウィンドウ(&W) Ctrl+Shift+N",
                                   "開く(&O)… Ctrl+O",      "最近使ったファイル(&R) ",
                                   "保存(&S) Ctrl+S",       "名前を付けて保存(&A)… Ctrl+Shift+S",
                                   "物件名(&M)… ",          "印刷(&P)… Ctrl+P",
                                   "PDFに保存(&D)… ",       "Excel形式で保存(&E)… ",
                                   "終了(&X) Ctrl+Q",       "計画表をコピー(&C) Ctrl+Shift+C",
                                   "前提を読み込む(&R)… ",  "投資指標(&I) Ctrl+I",
                                   "長期収支(&L) Ctrl+L",   "相続税の試算(&J) Ctrl+J",
                                   "計画の比較(&K) Ctrl+K", "見やすい配色(&C) ",
                                   "使い方(&H) F1",         "バージョン情報(&A) "}));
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
    QCOMPARE(QApplication::clipboard()->text().section('\n', 3, 3),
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
      auto* field = dialog->findChild<QLineEdit*>();
      // Named for a screen reader by what it holds, the prompt its description.
      QCOMPARE(field->accessibleName(), QString("物件名"));
      QVERIFY(field->accessibleDescription().startsWith("物件名（土地の所在地"));
      field->setText(name);
      dialog->accept();
    });
    window_->Document().PlanNameAction()->trigger();
  }

  std::unique_ptr<Form1> window_;
  QTemporaryDir settings_folder_;
  QTemporaryDir folder_;
  QString path_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanDocumentTest)
#include "plan_document_test.moc"
