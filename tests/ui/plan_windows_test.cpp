// Several plans at once: 「新しいウィンドウ」 opens another plan window,
// 「開く…」 (here from the recent files) in a window that holds a plan opens
// the file in a window of its own, and 「終了」 asks about each unsaved plan
// in turn and stops at the first キャンセル. A file open in a window is
// never opened in a second one, nor saved as from another.
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "ui/figure_windows/indicators_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_document.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/cascaded_place.h"
#include "ui/widgets/plan_settings.h"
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

  // A window opened from another stands down and right of it, whole on
  // the screen: made smaller at the screen's edge, started again at the
  // top left where no room is left.
  void aWindowOpenedFromAnotherStandsDownAndRightOfIt() {
    const QRect free(0, 0, 1000, 700);
    const struct {
      const char* name;
      QRect opener;
      QSize wanted;
      QRect place;
    } cases[] = {
        {"room", {100, 50, 400, 300}, {400, 300}, {132, 82, 400, 300}},
        {"the whole screen", free, {1000, 700}, {32, 32, 968, 668}},
        {"at the bottom right", {700, 500, 300, 200}, {600, 400}, {0, 0, 600, 400}},
        {"larger than the room", {0, 0, 400, 300}, {2000, 900}, {32, 32, 968, 668}},
    };
    for (const auto& c : cases) {
      const QRect place = CascadedPlace(c.opener, c.wanted, free);
      QVERIFY2(place == c.place, c.name);
      QVERIFY2(free.contains(place), c.name);
    }
    // A screen that does not start at the origin.
    QCOMPARE(CascadedPlace({1900, 0, 1000, 700}, {1000, 700}, {1920, 0, 1000, 700}),
             QRect(1932, 32, 988, 668));
  }

  void aNewWindowOpensDownAndRightOfItsOpener() {
    const QRect free = first_->screen()->availableGeometry();
    first_->setGeometry(free);
    const QRect opener = first_->frameGeometry();
    QTest::keySequence(first_.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    const QList<Form1*> others = OtherPlanWindows({first_.get()});
    QCOMPARE(others.size(), 1);
    Form1* second = others.front();
    QVERIFY(QTest::qWaitForWindowExposed(second));
    const QRect place = second->frameGeometry();
    QCOMPARE(place.topLeft(), opener.topLeft() + QPoint(kCascadeStep, kCascadeStep));
    QVERIFY(free.contains(place));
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

  // No two plan windows look alike: a second plan without a name is
  // 「名称未設定 2」, a second 駅前 is 「駅前 2」 in its window's title and in
  // the titles of the windows beside it, until the first window goes.
  void plansOfOneNameAreNumberedInTheirTitles() {
    const QString program = "ぬぴろアパート収支計画表";
    QTest::keySequence(first_.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    const QList<Form1*> others = OtherPlanWindows({first_.get()});
    QCOMPARE(others.size(), 1);
    Form1& second = *others.front();
    QCOMPARE(first_->windowTitle(), program + "[*]");
    QCOMPARE(second.windowTitle(), "名称未設定 2 — " + program + "[*]");
    for (Form1* window : {first_.get(), &second}) {
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->findChild<QLineEdit*>()->setText("駅前");
        dialog->accept();
      });
      window->Document().PlanNameAction()->trigger();
    }
    QCOMPARE(first_->windowTitle(), "駅前 — " + program + "[*]");
    QCOMPARE(second.windowTitle(), "駅前 2 — " + program + "[*]");
    second.Output().ShowIndicators();
    QCOMPARE(second.Output().Indicators()->windowTitle(), QString("投資指標 — 駅前 2"));
    first_->setWindowModified(false);
    QVERIFY(first_->close());
    QCOMPARE(second.windowTitle(), "駅前 — " + program + "[*]");
    QCOMPARE(second.Output().Indicators()->windowTitle(), QString("投資指標 — 駅前"));
  }

  void openingInAWindowWithAPlanOpensAnotherWindow() {
    QTemporaryDir folder;
    const QString path = folder.filePath("駅前.aplan");
    testing::TypeWorkedExample(*first_);
    QVERIFY(first_->Document().SaveTo(path));
    QVERIFY(first_->Document().SaveTo(folder.filePath("駅前2.aplan")));
    testing::Text1(*first_, 1)->setText("6000");  // this window's plan, unsaved
    // The file from the recent files: it opens beside, and this plan stays.
    QMenu* recent = first_->Document().RecentFilesMenu();
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 2);
    recent->actions().at(1)->trigger();
    const QList<Form1*> others = OtherPlanWindows({first_.get()});
    QCOMPARE(others.size(), 1);
    QCOMPARE(testing::Text1(*others.front(), 1)->text(), QString("5000"));
    QCOMPARE(others.front()->Document().PlanName(), first_->Document().PlanName());
    QCOMPARE(testing::Text1(*first_, 1)->text(), QString("6000"));
    QVERIFY(first_->isWindowModified());
  }

  // A plan file a window holds, asked for again in another window (or in
  // its own) by any way of opening it and by any name of the file, brings
  // the window that holds it to the front: never a second window of it
  // that would save over the first, and no question about the plan of the
  // window asked in.
  void aFileOpenInAWindowBringsThatWindowToTheFront_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<bool>("in_its_own");
    const auto row = [](const char* name, const QString& way, const QString& spelling,
                        bool in_its_own) { QTest::newRow(name) << way << spelling << in_its_own; };
    row("開く…", "開く…", "駅前.aplan", false);
    row("開く… in its own window", "開く…", "駅前.aplan", true);
    row("recent", "recent", "駅前.aplan", false);
    row("recent, a hard link", "recent", "hard.aplan", false);
    row("dropped", "drop", "駅前.aplan", false);
    row("dropped, a symbolic link", "drop", "sub/link.aplan", false);
    row("dropped on its own window", "drop", "駅前.aplan", true);
    row("argument", "argument", "駅前.aplan", false);
    row("argument, ./", "argument", "./駅前.aplan", false);
    row("argument, ..", "argument", "sub/../駅前.aplan", false);
  }

  void aFileOpenInAWindowBringsThatWindowToTheFront() {
    QFETCH(QString, way);
    QFETCH(QString, spelling);
    QFETCH(bool, in_its_own);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    const QString path = folder.filePath("駅前.aplan");
    testing::TypeWorkedExample(*first_);
    QVERIFY(first_->Document().SaveTo(path));
    QVERIFY(QFile::link(path, folder.filePath("sub/link.aplan")));
    QVERIFY(link(QFile::encodeName(path).constData(),
                 QFile::encodeName(folder.filePath("hard.aplan")).constData()) == 0);
    testing::Text1(*first_, 1)->setText("7000");  // the holder's plan, unsaved
    Form1& second = OpenAnother();
    testing::Text1(second, 1)->setText("6000");  // the other window's, unsaved
    Form1& asked_in = in_its_own ? *first_ : second;
    QVERIFY(testing::ShowAndActivate(asked_in));
    if (!in_its_own) first_->showMinimized();
    // Any question would be a plan at stake: recorded, and cancelled.
    QStringList asked;
    QTimer questions;
    connect(&questions, &QTimer::timeout, [&asked] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked << box->text();
        box->reject();
      }
    });
    questions.start(10);
    // The working folder of a "./" path, the test's own again on every way out.
    const auto back = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString named = spelling.startsWith("./") ? spelling : folder.filePath(spelling);
    if (way == "開く…") {
      bool chosen = false;
      testing::WhenOpen<QFileDialog>(
          [&](QFileDialog& dialog) { testing::ChooseFile(dialog, named); }, &chosen);
      asked_in.Document().OpenAction()->trigger();
      QVERIFY(chosen);
    } else if (way == "recent") {
      PlanSettings().SetValue("Files/RecentFiles", QVariantList{QFile::encodeName(named)});
      QMenu* recent = asked_in.Document().RecentFilesMenu();
      emit recent->aboutToShow();
      recent->actions().front()->trigger();
    } else if (way == "drop") {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(named)});
      // A drop goes to the window its drag entered.
      QDragEnterEvent enter(asked_in.rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(&asked_in, &enter);
      QDropEvent drop(asked_in.rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                      Qt::NoModifier);
      QApplication::sendEvent(&asked_in, &drop);
    } else {
      // As the program opens the file its command line names.
      QVERIFY(asked_in.Document().OpenAsked(QFile::encodeName(named).toStdString(),
                                            PlanDocument::OpenIn::kThisWindow));
    }
    QTRY_COMPARE(QApplication::activeWindow(), first_.get());
    QVERIFY(!first_->isMinimized());
    QCOMPARE(asked, QStringList());
    QCOMPARE(OtherPlanWindows({first_.get(), &second}), QList<Form1*>());
    QCOMPARE(testing::Text1(*first_, 1)->text(), QString("7000"));
    QVERIFY(first_->isWindowModified());
    QCOMPARE(testing::Text1(second, 1)->text(), QString("6000"));
    QCOMPARE(second.Document().FilePath(), QString());
    second.setWindowModified(false);
  }

  // 名前を付けて保存 as a file another window holds is refused, naming that
  // window: the two would save over each other.
  void savingAsAFileAnotherWindowHoldsIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath("駅前.aplan");
    testing::TypeWorkedExample(*first_);
    QVERIFY(first_->Document().SaveTo(path));
    QVERIFY(QFile::link(path, folder.filePath("link.aplan")));
    Form1& second = OpenAnother();
    testing::Text1(second, 1)->setText("6000");
    for (const QString& name : {path, folder.filePath("link.aplan")}) {
      testing::ShownMessage shown;
      testing::CloseNextMessageBox(&shown);
      QVERIFY(!second.Document().SaveTo(name));
      QCOMPARE(shown.text, QString("計画を保存できませんでした。"));
      QCOMPARE(shown.informative_text,
               "「" + QFileInfo(name).fileName() +
                   "」はほかのウィンドウ（駅前.aplan）で開いています。別の名前で保存するか、"
                   "そのウィンドウで保存してください。");
    }
    QVERIFY(second.isWindowModified());
    QCOMPARE(second.Document().FilePath(), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Text1(1)=5000\n"));
    second.setWindowModified(false);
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
