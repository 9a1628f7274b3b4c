// The window 「長期収支」 as the plan's window opens and feeds it: by Ctrl+L
// after a calculation, following each calculation, greyed after an input
// changes, and its assumptions kept in the plan, which an edit of one
// marks as changed and a saved file brings back.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/calculate_button.h"
#include "ui/form1.h"
#include "ui/projection_chart.h"
#include "ui/projection_window.h"
#include "window_test_support.h"

namespace ui {
namespace {

class Form1ProjectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The chart module linked in, as the program loads it from its folder.
    static ProjectionChart* (*volatile const linked)(QWidget*) = &MakeProjectionChart;
    QVERIFY(linked != nullptr);
  }

  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() {
    window_->setWindowModified(false);
    window_.reset();
  }

  void ctrlLOpensTheYearsOfTheCalculatedPlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanComplete());
    QTest::keySequence(window_.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
    ProjectionWindow* projection = window_->Output().Projection();
    QVERIFY(projection != nullptr);
    QTRY_VERIFY(projection->isVisible());
    QVERIFY(!projection->Greyed());
    QCOMPARE(Income(*projection, 1), QString("684.0"));

    // An input changed: the years grey until the plan is calculated again.
    testing::Text1(*window_, plan::kUnits)->setText("10");
    QVERIFY(projection->Greyed());
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!projection->Greyed());
    QCOMPARE(Income(*projection, 1), QString("855.0"));  // 900 × 95 %
  }

  void anEditedAssumptionIsPartOfThePlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().ShowProjectionAction()->trigger();
    ProjectionWindow* projection = window_->Output().Projection();
    QVERIFY(projection != nullptr);
    window_->setWindowModified(false);
    auto* vacancy = projection->findChild<QLineEdit*>("Vacancy");
    vacancy->selectAll();
    QTest::keyClicks(vacancy, "10");
    QCOMPARE(Income(*projection, 1), QString("648.0"));
    QVERIFY(window_->isWindowModified());
    QCOMPARE(window_->Document()
                 .FurtherInputs()
                 .assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)],
             std::string("10"));

    // Saved and opened again, the plan brings its assumption back; a new
    // plan starts from the defaults.
    QTemporaryDir folder;
    const QString path = folder.filePath("空室10.aplan");
    QVERIFY(window_->Document().SaveTo(path));
    window_->Document().New();
    QCOMPARE(vacancy->text(), QString("5"));
    QVERIFY(window_->Document().Open(path));
    QCOMPARE(vacancy->text(), QString("10"));
    QCOMPARE(Income(*projection, 1), QString("648.0"));
  }

 private:
  static QString Income(const ProjectionWindow& projection, int year) {
    const auto* table = projection.findChild<QTableView*>("ProjectionTable");
    return table->model()
        ->index(year - 1, static_cast<int>(plan::ProjectionColumn::Income))
        .data()
        .toString();
  }

  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::Form1ProjectionTest)
#include "form1_projection_test.moc"
