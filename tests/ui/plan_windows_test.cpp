// Several plans at once: 「新しいウィンドウ」 opens another plan window,
// 「開く…」 (here from the recent files) in a window that holds a plan opens
// the file in a window of its own, and 「終了」 asks about each unsaved plan
// in turn and stops at the first キャンセル.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/form1.h"
#include "ui/plan_document.h"
#include "ui/plan_settings.h"
#include "window_test_support.h"

namespace ui {
namespace {

// The plan windows shown, other than the ones given.
QList<Form1*> OtherPlanWindows(std::initializer_list<const Form1*> known) {
  QList<Form1*> others;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Form1*>(widget);
    if (window != nullptr && window->isVisible() &&
        std::find(known.begin(), known.end(), window) == known.end())
      others.append(window);
  }
  return others;
}

class PlanWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(testing::KeepSettingsIn(settings_folder_)); }

  void init() {
    PlanSettings().SetValue("Files/RecentFiles", QVariant());
    first_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*first_));
  }
  void cleanup() {
    for (Form1* window : OtherPlanWindows({first_.get()})) {
      window->setWindowModified(false);
      window->close();
    }
    first_->setWindowModified(false);
    first_.reset();
  }

  void aNewWindowHoldsAPlanOfItsOwn() {
    testing::Text1(*first_, 1)->setText("5000");
    QTest::keySequence(first_.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    const QList<Form1*> others = OtherPlanWindows({first_.get()});
    QCOMPARE(others.size(), 1);
    QPointer<Form1> second = others.front();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(testing::Text1(*second, 1)->text(), QString());
    testing::Text1(*second, 1)->setText("7000");
    QCOMPARE(testing::Text1(*first_, 1)->text(), QString("5000"));
    QVERIFY(&second->Document() != &first_->Document());
    // Unchanged, it closes without a question, and goes.
    second->setWindowModified(false);
    QVERIFY(second->close());
    QTRY_VERIFY(second == nullptr);
  }

  void openingInAWindowWithAPlanOpensAnotherWindow() {
    QTemporaryDir folder;
    const QString path = folder.filePath("駅前.aplan");
    testing::TypeWorkedExample(*first_);
    QVERIFY(first_->Document().SaveTo(path));
    testing::Text1(*first_, 1)->setText("6000");  // this window's plan, unsaved
    // The file from the recent files: it opens beside, and this plan stays.
    QMenu* recent = first_->Document().RecentFilesMenu();
    emit recent->aboutToShow();
    QVERIFY(!recent->actions().isEmpty());
    recent->actions().front()->trigger();
    const QList<Form1*> others = OtherPlanWindows({first_.get()});
    QCOMPARE(others.size(), 1);
    QCOMPARE(testing::Text1(*others.front(), 1)->text(), QString("5000"));
    QCOMPARE(others.front()->Document().PlanName(), first_->Document().PlanName());
    QCOMPARE(testing::Text1(*first_, 1)->text(), QString("6000"));
    QVERIFY(first_->isWindowModified());
  }

  // Three windows, some with an unsaved plan ("1"), the others never typed
  // into ("0"); 終了 pressed in the last. The questions are answered in
  // turn; after the first キャンセル no window is asked or closed, and the
  // windows with nothing to ask are still open.
  void quitAsksEachUnsavedPlanAndStopsAtCancel_data() {
    QTest::addColumn<QString>("unsaved");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("left_open");
    QTest::newRow("the last cancelled")
        << "101" << QStringList{"保存しない", "キャンセル"} << "011";
    QTest::newRow("the first cancelled") << "101" << QStringList{"キャンセル"} << "111";
    QTest::newRow("the middle cancelled")
        << "111" << QStringList{"保存しない", "キャンセル"} << "011";
    QTest::newRow("after a saved one") << "011" << QStringList{"キャンセル"} << "111";
  }

  void quitAsksEachUnsavedPlanAndStopsAtCancel() {
    QFETCH(QString, unsaved);
    QFETCH(QStringList, answers);
    QFETCH(QString, left_open);
    Form1& second = OpenAnother();
    Form1& third = OpenAnother();
    const QList<QPointer<Form1>> windows{first_.get(), &second, &third};
    const QStringList typed{"5000", "7000", "8000"};
    for (int i = 0; i < 3; ++i) {
      if (unsaved[i] == '1') testing::Text1(*windows[i], 1)->setText(typed[i]);
    }
    QStringList asked;
    testing::AnswerQuestionsInTurn(&asked, answers);
    QTest::keySequence(&third, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // One question an answer, the last the キャンセル.
    QCOMPARE(asked.size(), answers.size());
    for (int i = 0; i < 3; ++i) {
      if (left_open[i] == '1') {
        // Open with its plan as it was, still unsaved.
        QVERIFY2(windows[i] != nullptr && windows[i]->isVisible(), qPrintable(QString::number(i)));
        if (unsaved[i] == '1') {
          QCOMPARE(testing::Text1(*windows[i], 1)->text(), typed[i]);
          QVERIFY(windows[i]->isWindowModified());
        }
      } else {
        QTRY_VERIFY2(windows[i] == nullptr || !windows[i]->isVisible(),
                     qPrintable(QString::number(i)));
      }
    }
  }

 private:
  Form1& OpenAnother() {
    QTest::keySequence(first_.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    QList<Form1*> others = OtherPlanWindows({first_.get()});
    for (const auto& known : opened_) others.removeAll(known.data());
    opened_.append(others.front());
    return *others.front();
  }

  QTemporaryDir settings_folder_;
  std::unique_ptr<Form1> first_;
  QList<QPointer<Form1>> opened_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanWindowsTest)
#include "plan_windows_test.moc"
