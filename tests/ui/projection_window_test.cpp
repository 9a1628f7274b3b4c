// The window 「長期収支」 over the worked example: the golden years in its
// table, the summary, a recalculation at each keystroke in an assumption,
// a refused assumption greying the figures (a refusal before any figures
// saying only why), the chart's series. What it shares with 「相続税の試算」
// is tested in plan_figure_window_test.cpp.

#include <QAbstractItemModel>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTableView>
#include <QValueAxis>
#include <QtTest>

#include "ui/figure_windows/projection_window.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/status_announcement.h"
#include "window_test_support.h"
#include "wording/figure_text.h"
#include "wording/plan_figures.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"
#include "worked_example.h"

namespace ui {
namespace {

using plan::ProjectionColumn;
using plan::testing::kWorkedExampleProjection;

// A string_view carries no promise of a terminating zero, so its length goes along with the
// pointer. The cast is there because Qt counts in signed qsizetype.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The enumerator's value serves as the model's column index, so the enum's order must be the
// table's order. showsTheGoldenYears() checks this by comparing each column's header with the
// caption of its enumerator.
int ColumnOf(ProjectionColumn column) { return static_cast<int>(column); }

class ProjectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The function's address is held in a volatile pointer so that the compiler must really read it.
  // The reference to MakeProjectionChart then stays in the program, and the linker has to bring in
  // its definition.
  void initTestCase() {
    // The chart module linked in, as the program loads it from its folder.
    static ProjectionChart* (*volatile const linked)(QWidget*) = &MakeProjectionChart;
    QVERIFY(linked != nullptr);
  }
  // Qt Test runs this before each test function and each data row, so no typed assumption or
  // followed plan carries over from one test to the next.
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->resize(400, 300);
    main_->show();
    // The main widget is handed over as the parent and nothing here deletes the window itself:
    // cleanup() relies on the parent to take it along.
    window_ = new ProjectionWindow(main_.get());
    window_->OpenBeside(*main_);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  // After this window_ points at nothing usable until the next init() assigns it.
  void cleanup() { main_.reset(); }

  // With a file from before's assumptions, the golden table.
  void showsTheGoldenYears() {
    window_->SetAssumptions(plan::testing::OlderFileAssumptionTexts());
    FollowWorkedExample();
    QVERIFY(!window_->Greyed());
    QVERIFY(!Note()->isVisible());
    const QAbstractItemModel& model = *Table()->model();
    QCOMPARE(model.rowCount(), 35);
    QCOMPARE(model.columnCount(), static_cast<int>(plan::kProjectionColumnCount));
    for (const int year : {1, 30, 31, 35}) {
      QCOMPARE(model.headerData(year - 1, Qt::Vertical).toString(), QString("%1年目").arg(year));
      for (int c = 0; c < model.columnCount(); ++c) {
        const QModelIndex cell = model.index(year - 1, c);
        QCOMPARE(cell.data().toString(),
                 ToQString(kWorkedExampleProjection[static_cast<std::size_t>(year - 1)]
                                                   [static_cast<std::size_t>(c)]));
        QVERIFY(cell.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
      }
    }
    for (const ProjectionColumn column : plan::kProjectionColumns) {
      QCOMPARE(model.headerData(ColumnOf(column), Qt::Horizontal).toString(),
               ToQString(plan::ProjectionColumnCaption(column)));
    }
    QCOMPARE(Summary("LoanEndYear")->text(), QString("30年目"));
    QCOMPARE(Summary("DeadCrossYear")->text(), QString("23年目"));
    QCOMPARE(Summary("CumulativeNegativeYear")->text(), ToQString(plan::kNoValueText));
    QCOMPARE(Summary("FirstNegativeCashFlowYear")->text(), ToQString(plan::kNoValueText));
    // Read by its caption.
    QCOMPARE(Summary("DeadCrossYear")->accessibleName(), ToQString(plan::kDeadCrossYearCaption));
  }

  // With the defaults, the figures the reference gives: the building in its
  // parts, the tax by its tables.
  void showsTheDefaultsAsTheReferenceFiguresThem() {
    FollowWorkedExample();
    QCOMPARE(Cell(1, ProjectionColumn::Depreciation), QString("288.2"));
    QCOMPARE(Cell(1, ProjectionColumn::IncomeTax), QString("34.0"));
    QCOMPARE(Cell(35, ProjectionColumn::Cumulative), QString("8925.4"));
    QCOMPARE(Summary("DeadCrossYear")->text(), QString("23年目"));
    QCOMPARE(Summary("FirstNegativeCashFlowYear")->text(), ToQString(plan::kNoValueText));
    QCOMPARE(Summary("FirstNegativeCashFlowYear")->accessibleName(),
             ToQString(plan::kFirstNegativeCashFlowYearCaption));
  }

  // One line says when the figures leave out the repairs (they cost
  // nothing) or the tax (a flat 0 %).
  void saysWhatTheFiguresLeaveOut() {
    FollowWorkedExample();
    auto* line = window_->findChild<QLabel*>("ProjectionLeavesOut");
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), ToQString(plan::kProjectionLeavesOutNote));
    QVERIFY(line->isVisible());  // no repairs
    Retype("MajorRepair", "300");
    QVERIFY(!line->isVisible());
    Choose("TaxMethod", 1);  // 一定, at 0 %
    QVERIFY(line->isVisible());
    Retype("TaxRate", "20");
    QVERIFY(!line->isVisible());
  }

  // The tax's method is a list of its words, read by its caption and chosen
  // by keyboard; a text that is none of its choices stays as written until
  // the user chooses.
  void theTaxMethodIsAListOfWords() {
    FollowWorkedExample();
    auto* list = window_->findChild<QComboBox*>("TaxMethod");
    QVERIFY(list != nullptr);
    QCOMPARE(list->accessibleName(), QString("税の計算"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString("累進"));
    QCOMPARE(list->itemText(1), QString("一定"));
    QCOMPARE(list->currentText(), QString("累進"));
    QVERIFY(list->focusPolicy() & Qt::TabFocus);

    QSignalSpy edited(window_, &ProjectionWindow::AssumptionsEdited);
    Choose("TaxMethod", 1);
    QCOMPARE(edited.size(), 1);
    const auto position = plan::AssumptionPosition(plan::Assumption::TaxMethod);
    QCOMPARE(window_->Assumptions()[position], std::string("0"));
    QCOMPARE(Cell(1, ProjectionColumn::IncomeTax), QString("0.0"));  // 0 %

    plan::AssumptionTexts written = plan::DefaultAssumptionTexts();
    written[position] = "2";
    window_->SetAssumptions(written);
    QCOMPARE(edited.size(), 1);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->placeholderText(), QString("2"));
    QVERIFY(window_->Greyed());
    QCOMPARE(list->property("refused").toBool(), true);
    QCOMPARE(window_->Assumptions()[position], std::string("2"));
    // The first word chosen by keyboard.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(edited.size(), 2);
    QCOMPARE(window_->Assumptions()[position], std::string("1"));
    QCOMPARE(list->currentText(), QString("累進"));
    QVERIFY(!window_->Greyed());
  }

  // The loan's seven inputs stand in their block 借入 from a row of their
  // own, its two methods lists of their words; the schedule they give
  // fills the columns 繰上返済 and 金利, the total interest and the chart's
  // loan line.
  void theLoanIsABlockOfItsOwn() {
    FollowWorkedExample();
    auto* heading = window_->findChild<QLabel*>("RepaymentMethodBlock");
    QVERIFY(heading != nullptr);
    QCOMPARE(heading->text(), QString("借入"));
    const auto* method = window_->findChild<QComboBox*>("RepaymentMethod");
    const auto* mode = window_->findChild<QComboBox*>("PrepaymentMode");
    QVERIFY(method != nullptr && mode != nullptr);
    QCOMPARE(method->accessibleName(), QString("返済方法"));
    QCOMPARE(method->itemText(0), QString("元利均等"));
    QCOMPARE(method->itemText(1), QString("元金均等"));
    QCOMPARE(mode->itemText(0), QString("期間短縮"));
    QCOMPARE(mode->itemText(1), QString("返済額軽減"));
    // Below every assumption before it, on the left.
    const QWidget* tax_rate = Field("TaxRate");
    QVERIFY(heading->geometry().top() > tax_rate->geometry().bottom());
    QVERIFY(method->geometry().top() > heading->geometry().bottom());
    QVERIFY(method->geometry().left() < tax_rate->geometry().left() ||
            method->geometry().left() < Field("Years")->geometry().right());
    QCOMPARE(Summary("TotalInterest")->text(), QString("2112.2"));
    QCOMPARE(Summary("TotalInterest")->accessibleName(), ToQString(plan::kTotalInterestCaption));
    QCOMPARE(Cell(1, ProjectionColumn::Rate), QString("2.5"));

    Retype("Prepayment", "1000");
    Retype("PrepaymentYear", "10");
    QCOMPARE(Cell(10, ProjectionColumn::Prepayment), QString("1000.0"));
    QCOMPARE(Cell(10, ProjectionColumn::LoanBalance), QString("2728.2"));
    QCOMPARE(Summary("LoanEndYear")->text(), QString("24年目"));
    QCOMPARE(Summary("TotalInterest")->text(), QString("1591.2"));
    Choose("PrepaymentMode", 1);
    QCOMPARE(window_->Assumptions()[plan::AssumptionPosition(plan::Assumption::PrepaymentMode)],
             std::string("2"));
    QCOMPARE(Cell(11, ProjectionColumn::Repayment), QString("173.5"));
    Choose("RepaymentMethod", 1);
    Retype("RateChangeYear", "6");
    QCOMPARE(Cell(6, ProjectionColumn::Rate), QString("3.5"));
    // The loan line is the balance after each year's payments and prepayment.
    auto* view = window_->findChild<QChartView*>();
    QVERIFY(view != nullptr);
    auto* balance = qobject_cast<QLineSeries*>(view->chart()->series()[2]);
    QVERIFY(balance != nullptr);
    for (int year = 1; year <= 35; ++year) {
      QCOMPARE(plan::ProjectionFigureShown(balance->at(year - 1).y()),
               Cell(year, ProjectionColumn::LoanBalance).toStdString());
    }
  }

  void editingAnAssumptionRecalculatesAtOnce() {
    FollowWorkedExample();
    // Set up after the plan is followed, so that it records only what the typing emits.
    QSignalSpy edited(window_, &ProjectionWindow::AssumptionsEdited);
    Retype("Vacancy", "10");
    QVERIFY(!edited.isEmpty());
    // Typing may emit once per keystroke, so the last signal is the one that holds the finished
    // text.
    const auto texts = edited.last().at(0).value<plan::AssumptionTexts>();
    QCOMPARE(texts[plan::AssumptionPosition(plan::Assumption::Vacancy)], std::string("10"));
    QCOMPARE(window_->Assumptions(), texts);
    // 720 a year, 90 % let.
    QCOMPARE(Cell(1, ProjectionColumn::Income), QString("648.0"));
    QVERIFY(!window_->Greyed());
  }

  // 「101」 is typed one character at a time, so 「1」 and 「10」 are accepted on the way and only the
  // third keystroke is refused. The figures left standing are therefore those of 10 %, not those
  // of the default.
  void aRefusedAssumptionSaysWhyMarksItAndGreys() {
    FollowWorkedExample();
    Retype("Vacancy", "101");
    QVERIFY(window_->Greyed());
    auto* status = window_->findChild<StatusAnnouncement*>("ProjectionStatus");
    QVERIFY(status->isVisible());
    plan::AssumptionTexts typed = plan::DefaultAssumptionTexts();
    typed[plan::AssumptionPosition(plan::Assumption::Vacancy)] = "101";
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    // The expected message is built from the default texts with only the vacancy replaced, which
    // is what the fields hold at this moment.
    QCOMPARE(status->text(),
             ToQString(plan::ProjectionFailureMessage(
                 {plan::ProjectionStop::kAssumptionOutOfRange, plan::Assumption::Vacancy, 0}, sheet,
                 typed)));
    QLineEdit* vacancy = Field("Vacancy");
    QVERIFY(vacancy->property("refused").toBool());
    QVERIFY(vacancy->accessibleDescription().contains(status->text()));
    // The mark belongs to the refused field alone.
    QVERIFY(!Field("Years")->property("refused").toBool());
    // The last figures (those of 「10」, typed on the way) stay, grey and in
    // italics.
    QCOMPARE(Cell(1, ProjectionColumn::Income), QString("648.0"));
    QVERIFY(Table()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(Summary("LoanEndYear")->Stale());
    QCOMPARE(Note()->text(), ToQString(plan::kProjectionRefusedNote));
    // Mended, the projection comes back.
    Retype("Vacancy", "5");
    QVERIFY(!window_->Greyed());
    QVERIFY(!status->isVisible());
    QVERIFY(!vacancy->property("refused").toBool());
  }

  // Refused before the first projection of a completed plan: the reason
  // alone is said, with no note of figures that there are none of.
  void aRefusalBeforeAnyProjectionSaysOnlyWhy() {
    Retype("Vacancy", "101");
    FollowWorkedExample();
    QVERIFY(window_->Greyed());
    QVERIFY(
        testing::SaysOnlyWhy(*window_, "Projection", ToQString(plan::kProjectionTableDescription)));
    Retype("Vacancy", "5");
    QVERIFY(!window_->Greyed());
    QVERIFY(!Note()->isVisible());
    // Refused once there are figures, they stay grey and the note says why.
    Retype("Vacancy", "101");
    QVERIFY(Note()->isVisible());
    QCOMPARE(Note()->text(), ToQString(plan::kProjectionRefusedNote));
  }

  void theChartHasItsThreeSeriesAndNegativeBarsApart() {
    FollowWorkedExample();
    // A repair of 5000 every 15 years turns years 15 and 30 negative.
    Retype("MajorRepair", "5000");
    auto* view = window_->findChild<QChartView*>();
    QVERIFY(view != nullptr);
    QVERIFY(!view->accessibleName().isEmpty());
    QVERIFY(view->accessibleDescription().contains("23年目"));
    const QList<QAbstractSeries*> series = view->chart()->series();
    QCOMPARE(series.size(), 3);
    auto* bars = qobject_cast<QStackedBarSeries*>(series[0]);
    QVERIFY(bars != nullptr);
    QCOMPARE(bars->count(), 2);
    QBarSet* plus = bars->barSets()[0];
    QBarSet* minus = bars->barSets()[1];
    QCOMPARE(plus->count(), 35);
    QVERIFY(plus->color() != minus->color());
    for (int year = 1; year <= 35; ++year) {
      const QString shown = Cell(year, ProjectionColumn::AfterTaxCashFlow);
      const bool negative = shown.startsWith('-');
      QCOMPARE(minus->at(year - 1) < 0, negative);
      QCOMPARE(plus->at(year - 1) == 0, negative);
      const QColor colour = Table()
                                ->model()
                                ->index(year - 1, ColumnOf(ProjectionColumn::AfterTaxCashFlow))
                                .data(Qt::ForegroundRole)
                                .value<QColor>();
      QCOMPARE(colour == kNegativeFigureText, negative);
    }
    QVERIFY(Cell(15, ProjectionColumn::AfterTaxCashFlow).startsWith('-'));
    auto* cumulative = qobject_cast<QLineSeries*>(series[1]);
    auto* balance = qobject_cast<QLineSeries*>(series[2]);
    QVERIFY(cumulative != nullptr && balance != nullptr);
    QCOMPARE(cumulative->count(), 35);
    QCOMPARE(balance->attachedAxes().size(), 2);
    QVERIFY(balance->attachedAxes() != cumulative->attachedAxes());
    QVERIFY(view->chart()->legend()->isVisible());

    // The two scales' zeros on one line, their ticks on one grid; the
    // amounts' scale a step below its least figure at the most, the
    // balance labelled from its zero up.
    const QList<QAbstractAxis*> scales = view->chart()->axes(Qt::Vertical);
    QCOMPARE(scales.size(), 2);
    const auto* amounts = qobject_cast<const QValueAxis*>(scales[0]);
    auto* balances = qobject_cast<QCategoryAxis*>(scales[1]);
    QVERIFY(amounts != nullptr && balances != nullptr);
    const auto zero_at = [](double low, double high) { return -low / (high - low); };
    QCOMPARE(zero_at(amounts->min(), amounts->max()), zero_at(balances->min(), balances->max()));
    QCOMPARE(balances->count(),
             amounts->tickCount() -
                 qRound(zero_at(amounts->min(), amounts->max()) * (amounts->tickCount() - 1)));
    QCOMPARE(balances->categoriesLabels().front(), QString("0"));
    double least = 0;
    for (int year = 1; year <= 35; ++year)
      least = std::min(least, Cell(year, ProjectionColumn::AfterTaxCashFlow).toDouble());
    const double step = (amounts->max() - amounts->min()) / (amounts->tickCount() - 1);
    QVERIFY(amounts->min() <= least && amounts->min() > least - step);
  }

  // The arrow keys walk the table's cells (the tab order is tested with
  // that of 「相続税の試算」).
  void theArrowKeysWalkTheTable() {
    FollowWorkedExample();
    QTRY_COMPARE(QApplication::focusWidget(), Field("Years"));
    Table()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Table());
    Table()->setCurrentIndex(Table()->model()->index(0, 0));
    QTest::keyClick(Table(), Qt::Key_Down);
    QTest::keyClick(Table(), Qt::Key_Right);
    QCOMPARE(Table()->currentIndex(), Table()->model()->index(1, 1));
    QTest::keyClick(Table(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Table()->currentIndex(),
             Table()->model()->index(34, static_cast<int>(plan::kProjectionColumnCount) - 1));
  }

  void neverLargerThanTheScreenAndScrollsToTheKeyboard() {
    FollowWorkedExample();
    const QRect free = window_->screen()->availableGeometry();
    QVERIFY(window_->width() <= free.width());
    QVERIFY(window_->height() <= free.height());
    auto* scroll = window_->findChild<QScrollArea*>();
    // The content must be taller than the viewport and start at the top, or the chart could be in
    // view without any scrolling.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
    QWidget* chart = window_->findChild<QWidget*>("ProjectionChart");
    chart->setFocus(Qt::TabFocusReason);
    // The whole height of the chart in view (it is wider than the screen).
    const auto top = [&] { return chart->mapTo(scroll->viewport(), QPoint(0, 0)).y(); };
    // Measured in the viewport's coordinates: the top edge not above 0 and the bottom edge not
    // below the viewport's height. Retried, as the scrolling may follow the focus later.
    QTRY_VERIFY(top() >= 0 && top() + chart->height() <= scroll->viewport()->height());
  }

 private:
  void FollowWorkedExample() {
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    window_->Follow(&sheet, PlanResults::kCurrent);
  }
  QTableView* Table() const { return window_->findChild<QTableView*>("ProjectionTable"); }
  QString Cell(int year, ProjectionColumn column) const {
    return Table()->model()->index(year - 1, ColumnOf(column)).data().toString();
  }
  QLineEdit* Field(const char* key) const { return window_->findChild<QLineEdit*>(key); }
  FigureBox* Summary(const char* key) const { return window_->findChild<FigureBox*>(key); }
  QLabel* Note() const { return window_->findChild<QLabel*>("ProjectionNote"); }
  void Retype(const char* key, const QString& text) { testing::Retype(*Field(key), text); }
  // Chooses a list's word by keyboard.
  void Choose(const char* key, int index) {
    auto* list = window_->findChild<QComboBox*>(key);
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
  }

  std::unique_ptr<QWidget> main_;
  // Not owned: main_ is the one to reset.
  ProjectionWindow* window_ = nullptr;
};

}  // namespace
}  // namespace ui

// Outside the namespaces, since it defines main(). The moc file follows because a Q_OBJECT class
// declared in a .cpp needs its generated code included there.
QTEST_MAIN(ui::ProjectionWindowTest)
#include "projection_window_test.moc"
