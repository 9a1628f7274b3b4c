// What the windows beside the plan share, 「長期収支」 and 「相続税の試算」
// alike, over the worked example: empty and grey before any completed
// plan, the last figures kept and greyed with the note of why while the
// plan is stale, emptied for a new plan, the order Tab walks, and put
// away by Esc and Ctrl+W.

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "chart_modules_linked.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/form_layout.h"
#include "window_test_support.h"
#include "wording/estate_window_text.h"
#include "wording/plan_figures.h"
#include "wording/projection_window_text.h"
#include "worked_example.h"

namespace ui {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

enum class Kind { kProjection, kEstate };

}  // namespace
}  // namespace ui

Q_DECLARE_METATYPE(ui::Kind)

namespace ui {
namespace {

class PlanFigureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(testing::BothChartModulesLinked()); }
  void cleanup() { main_.reset(); }

  void emptyAndGreyBeforeAnyCompletedPlan_data() { EachWindow(); }
  void emptyAndGreyBeforeAnyCompletedPlan() {
    QFETCH(QString, figure);
    QVERIFY(Open());
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(Figure(figure)->text(), QString());
    QVERIFY(window_->Greyed());
    QVERIFY(Note()->isVisible());
    QCOMPARE(Note()->text(), NoPlanNote());
  }

  // The figures shown stay, greyed, while the plan has none of its own;
  // a new plan empties the window.
  void aStalePlanGreysTheLastFigures_data() { EachWindow(); }
  void aStalePlanGreysTheLastFigures() {
    QFETCH(int, rows);
    QFETCH(QString, figure);
    QFETCH(QString, worked);
    QVERIFY(Open());
    FollowWorkedExample();
    QVERIFY(!window_->Greyed());
    QCOMPARE(Figure(figure)->text(), worked);
    QCOMPARE(Table()->model()->rowCount(), rows);
    const QModelIndex last = Table()->model()->index(rows - 1, Table()->model()->columnCount() - 1);
    const QString shown = last.data().toString();

    window_->Follow(nullptr, PlanResults::kCalculationFailed);
    QVERIFY(window_->Greyed());
    QVERIFY(Note()->isVisible());
    QCOMPARE(Note()->text(), ToQString(plan::kCalculationFailedGreyedNote));
    QCOMPARE(last.data().toString(), shown);
    QCOMPARE(last.data(Qt::ForegroundRole).value<QColor>(), kStaleText);
    // A sheet whose inputs changed after its calculation is not taken.
    const plan::MemoryPlanSheet changed =
        plan::testing::WorkedExampleSheet({{plan::kRepaymentYears, "10"}});
    window_->Follow(&changed, PlanResults::kInputsChanged);
    QVERIFY(window_->Greyed());
    QCOMPARE(Note()->text(), ToQString(plan::kInputsChangedGreyedNote));
    QCOMPARE(last.data().toString(), shown);
    QCOMPARE(Figure(figure)->text(), worked);
    FollowWorkedExample();
    QVERIFY(!window_->Greyed());

    window_->Clear();
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(Note()->text(), NoPlanNote());
  }

  // Tab walks from the first field through the fields, the figures, the
  // table and the chart, in the order they stand.
  void tabWalksTheFieldsFiguresTableAndChart_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("walk");
    const QStringList projection{"Years",
                                 "Vacancy",
                                 "RentDecline",
                                 "MajorRepair",
                                 "MajorRepairCycle",
                                 "BuildingTaxReliefYears",
                                 "UsefulLife",
                                 "EquipmentShare",
                                 "EquipmentLife",
                                 "TaxMethod",
                                 "OtherIncome",
                                 "TaxRate",
                                 "RepaymentMethod",
                                 "RateChangeYear",
                                 "RateRise",
                                 "RateRiseEvery",
                                 "Prepayment",
                                 "PrepaymentYear",
                                 "PrepaymentMode",
                                 "LoanEndYear",
                                 "DeadCrossYear",
                                 "CumulativeNegativeYear",
                                 "FirstNegativeCashFlowYear",
                                 "TotalInterest",
                                 "ProjectionTable",
                                 "ProjectionChart"};
    const QStringList estate{
        "OtherAssets",     "Spouse",          "Children",       "RoadPriceRatio",
        "LeaseholdRatio",  "LetRatio",        "SmallLotRelief", "LendingOver3Years",
        "RecentValuation", "GroupCreditLife", "LandValueLet",   "BuildingValueLet",
        "EstateWithout",   "TaxWithout",      "PayableWithout", "EstateTable",
        "EstateChart"};
    QTest::newRow("長期収支") << Kind::kProjection << "Projection" << projection;
    QTest::newRow("相続税の試算") << Kind::kEstate << "Estate" << estate;
  }
  void tabWalksTheFieldsFiguresTableAndChart() {
    QFETCH(QStringList, walk);
    QVERIFY(Open());
    FollowWorkedExample();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), walk.front());
    QStringList walked{walk.front()};
    while (walked.size() < walk.size()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, walk);
  }

  // From the first field, where the caret is when the window opens.
  void closesByKeyboard_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first_field");
    QTest::addColumn<QKeySequence>("keys");
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      const QString key_name = keys.toString();
      QTest::newRow(qPrintable("長期収支 " + key_name)) << Kind::kProjection << "Projection"
                                                        << "Years" << keys;
      QTest::newRow(qPrintable("相続税の試算 " + key_name)) << Kind::kEstate << "Estate"
                                                            << "OtherAssets" << keys;
    }
  }
  void closesByKeyboard() {
    QFETCH(QString, first_field);
    QFETCH(QKeySequence, keys);
    QVERIFY(Open());
    QTRY_COMPARE(QApplication::focusWidget(), window_->findChild<QLineEdit*>(first_field));
    QVERIFY(testing::ClosesByKeys(*window_, keys, [this] { window_->OpenBeside(*main_); }));
  }

 private:
  // The windows and what tells them apart: their object names' start
  // ("Projection" for 「ProjectionTable」), the rows of the worked example,
  // a figure box and what it shows for the worked example.
  static void EachWindow() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("worked");
    QTest::newRow("長期収支") << Kind::kProjection << "Projection" << 35 << "DeadCrossYear"
                              << "23年目";
    QTest::newRow("相続税の試算") << Kind::kEstate << "Estate" << 8 << "EstateWithout"
                                  << "3200.0";
  }

  // The window of the row, opened beside a main window.
  bool Open() {
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    name_ = name;
    kind_ = kind;
    main_ = std::make_unique<QWidget>();
    main_->resize(400, 300);
    main_->show();
    if (kind == Kind::kProjection)
      window_ = new ProjectionWindow(main_.get());
    else
      window_ = new EstateWindow(main_.get());
    window_->OpenBeside(*main_);
    return QTest::qWaitForWindowExposed(window_);
  }
  void FollowWorkedExample() {
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    window_->Follow(&sheet, PlanResults::kCurrent);
  }
  QString NoPlanNote() const {
    return ToQString(kind_ == Kind::kProjection ? plan::kProjectionNoPlanNote
                                                : plan::kEstateNoPlanNote);
  }
  QTableView* Table() const { return window_->findChild<QTableView*>(name_ + "Table"); }
  FigureBox* Figure(const QString& name) const { return window_->findChild<FigureBox*>(name); }
  QLabel* Note() const { return window_->findChild<QLabel*>(name_ + "Note"); }

  std::unique_ptr<QWidget> main_;
  PlanFigureWindow* window_ = nullptr;
  Kind kind_ = Kind::kProjection;
  QString name_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanFigureWindowTest)
#include "plan_figure_window_test.moc"
