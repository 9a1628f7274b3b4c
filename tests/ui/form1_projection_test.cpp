// The windows 「長期収支」 and 「相続税の試算」 as the plan's window opens and
// feeds them: by Ctrl+L and Ctrl+J after a calculation, following each
// calculation, greyed after an input changes, their inputs kept in the
// plan (an edit of one marks it as changed, a saved file brings it back),
// and the estimate drawn on the assumptions edited in 「長期収支」.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/charts/estate_chart.h"
#include "ui/charts/projection_chart.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/form1.h"
#include "ui/widgets/calculate_button.h"
#include "window_test_support.h"
#include "wording/estate_text.h"
#include "wording/help_text.h"

namespace ui {
namespace {

// The column of the estimate's table with what building saves.
constexpr int kTaxSavedColumn = 7;

class Form1ProjectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The chart module linked in, as the program loads it from its folder.
    static ProjectionChart* (*volatile const linked)(QWidget*) = &MakeProjectionChart;
    static EstateChart* (*volatile const estate)(QWidget*) = &MakeEstateChart;
    QVERIFY(linked != nullptr && estate != nullptr);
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

  void ctrlJOpensTheEstimateOfTheCalculatedPlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(window_->PlanComplete());
    QTest::keySequence(window_.get(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EstateWindow* estate = window_->Output().Estate();
    QVERIFY(estate != nullptr);
    QTRY_VERIFY(estate->isVisible());
    QVERIFY(!estate->Greyed());
    QVERIFY(estate->windowTitle().startsWith(QString::fromUtf8(plan::kEstateTitle.data())));
    QVERIFY(!TaxSaved(*estate, 0).isEmpty());
    // An input changed: the estimate greys until the plan is calculated again.
    testing::Text1(*window_, plan::kUnits)->setText("10");
    QVERIFY(estate->Greyed());
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!estate->Greyed());
  }

  void anEditedInputIsPartOfThePlan() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().ShowEstateAction()->trigger();
    EstateWindow* estate = window_->Output().Estate();
    QVERIFY(estate != nullptr);
    window_->setWindowModified(false);
    auto* other = estate->findChild<QLineEdit*>("OtherAssets");
    other->selectAll();
    QTest::keyClicks(other, "20000");
    QCOMPARE(TaxSaved(*estate, 2), QString("-85.5"));
    QVERIFY(window_->isWindowModified());
    QCOMPARE(window_->Document()
                 .FurtherInputs()
                 .estate[plan::EstateInputPosition(plan::EstateInput::OtherAssets)],
             std::string("20000"));

    // Saved and opened again, the plan brings its input back; a new plan
    // starts from the defaults.
    QTemporaryDir folder;
    const QString path = folder.filePath("財産20000.aplan");
    QVERIFY(window_->Document().SaveTo(path));
    window_->Document().New();
    QCOMPARE(other->text(), QString("0"));
    QVERIFY(window_->Document().Open(path));
    QCOMPARE(other->text(), QString("20000"));
    QCOMPARE(TaxSaved(*estate, 2), QString("-85.5"));
  }

  void anAssumptionEditedInTheProjectionMovesTheEstimate() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().ShowEstateAction()->trigger();
    window_->Output().ShowProjectionAction()->trigger();
    EstateWindow* estate = window_->Output().Estate();
    auto* other = estate->findChild<QLineEdit*>("OtherAssets");
    other->selectAll();
    QTest::keyClicks(other, "20000");
    const QString before = TaxSaved(*estate, 2);
    QCOMPARE(before, QString("-85.5"));
    auto* vacancy = window_->Output().Projection()->findChild<QLineEdit*>("Vacancy");
    vacancy->selectAll();
    QTest::keyClicks(vacancy, "30");
    QVERIFY(TaxSaved(*estate, 2) != before);
    // Less rent piled up as cash: building saves more by year 10.
    QVERIFY(TaxSaved(*estate, 2).toDouble() > before.toDouble());
  }

  void theHelpExplainsTheEstimate() {
    const std::string help = plan::HelpText();
    QVERIFY(help.find(plan::EstateHelpText()) != std::string::npos);
    QVERIFY(help.find("・相続税の試算 Ctrl+J：") != std::string::npos);
  }

 private:
  static QString TaxSaved(const EstateWindow& estate, int row) {
    const auto* table = estate.findChild<QTableView*>("EstateTable");
    return table->model()->index(row, kTaxSavedColumn).data().toString();
  }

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
