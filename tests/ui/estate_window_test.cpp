// The window 「相続税の試算」 over the worked example with other assets of
// 20000: the values of the land and the building, the figures without
// building, the years of its table with the difference negative in red and
// with its sign, a recalculation at each keystroke, a refused input
// greying the figures, the chart's two lines, the sentence of what it
// leaves out. What it shares with 「長期収支」 is tested in
// plan_figure_window_test.cpp.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "ui/charts/estate_chart.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/status_announcement.h"
#include "window_test_support.h"
#include "wording/estate_text.h"
#include "wording/estate_window_text.h"
#include "wording/plan_figures.h"
#include "worked_example.h"

Q_DECLARE_METATYPE(plan::EstateInput)

namespace ui {
namespace {

// Tests one EstateWindow from the outside: a test hands it a plan sheet, assumptions or typed
// text, then reads the outcome from the child widgets, found by object name, and from the table's
// model. init() builds and opens the window with its inputs set but no plan, so a test that needs
// figures calls FollowWorkedExample() first. The expected numbers depend on both the worked
// example's sheet and the 20000 set in init(), and a change to either moves them. The lookup
// helpers at the end of the class return null for an unknown name, so object names are part of
// what is tested.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The table's columns.
enum Column {
  kCash,
  kDebt,
  kRelief,
  kBuildingValue,
  kEstateWith,
  kTaxWith,
  kTaxWithout,
  kTaxSaved,
  kPayableWith,
  kPayableSaved,
};

class EstateWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The chart module linked in, as the program loads it from its folder.
    static EstateChart* (*volatile const linked)(QWidget*) = &MakeEstateChart;
    // The pointer is volatile, so its value has to be read at run time and the reference to
    // MakeEstateChart cannot be optimised away.
    QVERIFY(linked != nullptr);
  }
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->resize(400, 300);
    main_->show();
    window_ = new EstateWindow(main_.get());
    plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
    // The texts are stored by position, so an entry is reached through EstateInputPosition(); the
    // other inputs keep their default texts.
    inputs[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] = "20000";
    window_->SetInputs(inputs);
    window_->OpenBeside(*main_);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  // Resets main_ only. The window was created with main_ as its constructor argument and relies on
  // that parent to delete it.
  void cleanup() { main_.reset(); }

  void showsTheWorkedExample() {
    // The inputs set before the window opened, as the plan gave them.
    QCOMPARE(Field("OtherAssets")->text(), QString("20000"));
    FollowWorkedExample();
    QVERIFY(!window_->Greyed());
    QVERIFY(!Note()->isVisible());
    const std::pair<const char*, const char*> values[] = {
        {"LandValueLet", "1968.0"}, {"BuildingValueLet", "2100.0"}, {"EstateWithout", "23200.0"},
        {"TaxWithout", "3500.0"},   {"PayableWithout", "1750.0"},
    };
    for (const auto& [name, shown] : values) QCOMPARE(Value(name)->text(), QString(shown));
    // Read by its caption.
    QCOMPARE(Value("LandValueLet")->accessibleName(), ToQString(plan::kLandValueLetCaption));

    const QAbstractItemModel& model = *Table()->model();
    QCOMPARE(model.rowCount(), 8);  // completion and every fifth year of 35
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QString("完成時"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QString("10年目"));
    QCOMPARE(model.headerData(7, Qt::Vertical).toString(), QString("35年目"));
    const std::string_view columns[] = {
        plan::kCashCaption,          plan::kDebtCaption,       plan::kReliefCaption,
        plan::kBuildingValueCaption, plan::kEstateWithCaption, plan::kTaxWithCaption,
        plan::kTaxWithoutCaption,    plan::kTaxSavedCaption,   plan::kPayableWithCaption,
        plan::kPayableSavedCaption,
    };
    QCOMPARE(model.columnCount(), static_cast<int>(std::size(columns)));
    for (int c = 0; c < model.columnCount(); ++c)
      QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), ToQString(columns[c]));
    const struct {
      int row;
      Column column;
      const char* shown;
    } cells[] = {
        {0, kRelief, "0.0"},           {0, kBuildingValue, "4640.0"}, {0, kEstateWith, "21608.0"},
        {0, kTaxWith, "3102.0"},       {0, kTaxSaved, "398.0"},       {0, kPayableWith, "1551.0"},
        {0, kPayableSaved, "199.0"},   {2, kCash, "3202.6"},          {2, kDebt, "3728.2"},
        {2, kBuildingValue, "2100.0"}, {2, kTaxSaved, "-85.5"},       {7, kTaxSaved, "-3267.7"},
        {7, kPayableSaved, "-1633.8"},
    };
    for (const auto& cell : cells) QCOMPARE(Cell(cell.row, cell.column), QString(cell.shown));
    // The tax without building stands in every row, beside the tax with it.
    for (int row = 0; row < model.rowCount(); ++row)
      QCOMPARE(Cell(row, kTaxWithout), QString("3500.0"));
    // A negative difference in red, a positive one not.
    QCOMPARE(Colour(2, kTaxSaved), kNegativeFigureText);
    QCOMPARE(Colour(7, kTaxSaved), kNegativeFigureText);
    QCOMPARE(Colour(7, kPayableSaved), kNegativeFigureText);
    QVERIFY(Colour(0, kTaxSaved) != kNegativeFigureText);
    QVERIFY(Table()->model()->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignRight);
  }

  void editingAnInputRecalculatesAtOnce() {
    FollowWorkedExample();
    QSignalSpy edited(window_, &EstateWindow::InputsEdited);
    QCheckBox* relief = Box(plan::EstateInput::SmallLotRelief);
    QTest::mouseClick(relief, Qt::LeftButton, {}, relief->rect().center());
    QVERIFY(!edited.isEmpty());
    const auto texts = edited.last().at(0).value<plan::EstateInputTexts>();
    QCOMPARE(texts[plan::EstateInputPosition(plan::EstateInput::SmallLotRelief)], std::string("1"));
    QCOMPARE(window_->Inputs(), texts);
    // Land newly let keeps the relief only after three years.
    QCOMPARE(Cell(0, kRelief), QString("0.0"));
    QCOMPARE(Cell(7, kRelief), QString("984.0"));
    QVERIFY(!window_->Greyed());
  }

  void aRefusedInputSaysWhyMarksItAndGreys() {
    FollowWorkedExample();
    Retype("Children", "21");
    QVERIFY(window_->Greyed());
    auto* status = window_->findChild<StatusAnnouncement*>("EstateStatus");
    QVERIFY(status->isVisible());
    plan::EstateInputTexts typed = window_->Inputs();
    QCOMPARE(typed[plan::EstateInputPosition(plan::EstateInput::Children)], std::string("21"));
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    QCOMPARE(
        status->text(),
        ToQString(plan::EstateFailureMessage(
            {plan::EstateStop::kInputOutOfRange, plan::EstateInput::Children, {}}, sheet, typed)));
    QLineEdit* children = Field("Children");
    QVERIFY(children->property("refused").toBool());
    QVERIFY(children->accessibleDescription().contains(status->text()));
    QVERIFY(!Input("Spouse")->property("refused").toBool());
    // The last figures (those of 「2」, typed on the way) stay, grey and in
    // italics.
    QCOMPARE(Cell(0, kTaxSaved), QString("398.0"));
    QVERIFY(Table()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(Value("TaxWithout")->Stale());
    QCOMPARE(Note()->text(), ToQString(plan::kEstateRefusedNote));
    // Mended, the estimate comes back.
    Retype("Children", "2");
    QVERIFY(!window_->Greyed());
    QVERIFY(!status->isVisible());
    QVERIFY(!children->property("refused").toBool());
  }

  void aRefusedAssumptionOfTheProjectionGreysToo() {
    FollowWorkedExample();
    plan::AssumptionTexts assumptions = plan::DefaultAssumptionTexts();
    assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)] = "101";
    window_->SetAssumptions(assumptions);
    QVERIFY(window_->Greyed());
    QVERIFY(window_->findChild<StatusAnnouncement*>("EstateStatus")->isVisible());
    // Putting the defaults back is enough to bring the figures back: the plan is not handed over
    // again, so the window has to remember it through the refusal.
    window_->SetAssumptions(plan::DefaultAssumptionTexts());
    QVERIFY(!window_->Greyed());
  }

  // Refused before the first estimate of a completed plan, by an input of
  // its own or an assumption of the projection: the reason alone is said,
  // with no note of figures that there are none of.
  void aRefusalBeforeAnyEstimateSaysOnlyWhy_data() {
    QTest::addColumn<bool>("assumption");
    QTest::newRow("an input") << false;
    QTest::newRow("an assumption") << true;
  }
  void aRefusalBeforeAnyEstimateSaysOnlyWhy() {
    QFETCH(bool, assumption);
    plan::AssumptionTexts assumptions = plan::DefaultAssumptionTexts();
    assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)] = "101";
    const auto refuse = [&] {
      if (assumption)
        window_->SetAssumptions(assumptions);
      else
        Retype("Children", "21");
    };
    refuse();
    FollowWorkedExample();
    QVERIFY(window_->Greyed());
    QVERIFY(testing::SaysOnlyWhy(*window_, "Estate", ToQString(plan::kEstateTableDescription)));
    window_->SetAssumptions(plan::DefaultAssumptionTexts());
    Retype("Children", "2");
    QVERIFY(!window_->Greyed());
    // Refused once there are figures, they stay grey and the note says why.
    refuse();
    QVERIFY(Note()->isVisible());
    QCOMPARE(Note()->text(), ToQString(plan::kEstateRefusedNote));
  }

  void theChartSetsTheTaxWithAgainstTheTaxWithout() {
    FollowWorkedExample();
    auto* view = window_->findChild<QChartView*>();
    QVERIFY(view != nullptr);
    QCOMPARE(view->accessibleName(), ToQString(plan::kEstateChartName));
    QVERIFY(view->accessibleDescription().contains("35年目"));
    const QList<QAbstractSeries*> series = view->chart()->series();
    QCOMPARE(series.size(), 2);
    auto* with = qobject_cast<QLineSeries*>(series[0]);
    auto* without = qobject_cast<QLineSeries*>(series[1]);
    QVERIFY(with != nullptr && without != nullptr);
    QCOMPARE(with->count(), 8);
    QCOMPARE(with->at(0), QPointF(0, 3102.0));
    QCOMPARE(with->at(7).x(), 35.0);
    QCOMPARE(without->count(), 2);
    QCOMPARE(without->at(0).y(), 3500.0);
    QCOMPARE(without->at(1), QPointF(35, 3500.0));
    QVERIFY(with->pen().style() != without->pen().style());
  }

  // A negative difference says why in its tooltip and to a screen reader,
  // and a line below the table says it once; with none negative, no line.
  void aNegativeDifferenceSaysWhy() {
    FollowWorkedExample();
    const QModelIndex negative = Table()->model()->index(2, kTaxSaved);
    const QString why = ToQString(plan::EstateNegativeSavingReason([] {
      plan::EstateYear year;
      year.tax_saved = -1;
      return year;
    }()));
    QCOMPARE(negative.data(Qt::ToolTipRole).toString(), why);
    QCOMPARE(negative.data(Qt::AccessibleDescriptionRole).toString(), why);
    QCOMPARE(Table()->model()->index(7, kPayableSaved).data(Qt::ToolTipRole).toString(), why);
    QVERIFY(Table()->model()->index(0, kTaxSaved).data(Qt::ToolTipRole).isNull());
    QVERIFY(Table()->model()->index(2, kCash).data(Qt::ToolTipRole).isNull());
    auto* line = window_->findChild<QLabel*>("EstateNegativeNote");
    QVERIFY(line != nullptr);
    QVERIFY(line->isVisible());
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QVERIFY(line->text().contains("現預金"));

    plan::AssumptionTexts five_years = plan::DefaultAssumptionTexts();
    five_years[plan::AssumptionPosition(plan::Assumption::Years)] = "5";
    window_->SetAssumptions(five_years);
    plan::EstateInputTexts inputs = window_->Inputs();
    inputs[plan::EstateInputPosition(plan::EstateInput::RecentValuation)] = plan::kNoText;
    window_->SetInputs(inputs);
    QCOMPARE(Cell(1, kTaxSaved), QString("459.1"));
    QVERIFY(!line->isVisible());
  }

  void saysWhatTheEstimateLeavesOut() {
    // No plan is followed here: the sentence has to be visible even before there are figures.
    auto* sentence = window_->findChild<QLabel*>("EstateSimplifications");
    QVERIFY(sentence != nullptr);
    QVERIFY(sentence->isVisible());
    QCOMPARE(sentence->text(), ToQString(plan::kEstateSimplifications));
    QCOMPARE(sentence->textFormat(), Qt::PlainText);
  }

  void fieldsAreNamedByTheirCaptions() {
    for (const plan::EstateInput input : plan::kEstateInputs) {
      if (plan::KindOf(input) == plan::FurtherInputKind::kYesNo) continue;
      QLineEdit* field = Field(std::string(plan::EstateInputKey(input)).c_str());
      QVERIFY(field != nullptr);
      QCOMPARE(field->accessibleName(), ToQString(plan::EstateInputCaption(input)));
      QCOMPARE(field->accessibleDescription(), ToQString(plan::EstateInputUnit(input)));
    }
  }

  // A choice of yes or no is a check box a reader hears by what checking it
  // means, checked for "1"; Space changes it, the plan's text follows as
  // "1" or "0", and so does the estimate.
  void aYesNoInputIsACheckBoxThatSpaceToggles_data() {
    QTest::addColumn<plan::EstateInput>("input");
    // A cell of the table the choice changes.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("Spouse") << plan::EstateInput::Spouse << 0 << int{kTaxWithout};
    QTest::newRow("SmallLotRelief") << plan::EstateInput::SmallLotRelief << 7 << int{kRelief};
    QTest::newRow("RecentValuation")
        << plan::EstateInput::RecentValuation << 0 << int{kBuildingValue};
    QTest::newRow("GroupCreditLife") << plan::EstateInput::GroupCreditLife << 0 << int{kEstateWith};
  }
  void aYesNoInputIsACheckBoxThatSpaceToggles() {
    QFETCH(plan::EstateInput, input);
    QFETCH(int, row);
    QFETCH(int, column);
    const auto figure = [&] { return Cell(row, static_cast<Column>(column)); };
    FollowWorkedExample();
    const std::size_t position = plan::EstateInputPosition(input);
    const bool was_yes = window_->Inputs()[position] == plan::kYesText;
    QCheckBox* box = Box(input);
    QVERIFY(box != nullptr);
    QVERIFY(window_->findChild<QLineEdit*>(box->objectName()) == nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(read->role(), QAccessible::CheckBox);
    QCOMPARE(read->text(QAccessible::Name), ToQString(plan::EstateInputCheckCaption(input)));
    QCOMPARE(read->state().checked, was_yes);
    QVERIFY(!read->state().checkStateMixed);

    const QString before = figure();
    QSignalSpy edited(window_, &EstateWindow::InputsEdited);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(read->state().checked, !was_yes);
    QCOMPARE(window_->Inputs()[position], std::string(was_yes ? plan::kNoText : plan::kYesText));
    QCOMPARE(edited.size(), 1);
    QVERIFY(!window_->Greyed());
    QVERIFY(figure() != before);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(read->state().checked, was_yes);
    QCOMPARE(window_->Inputs()[position], std::string(was_yes ? plan::kYesText : plan::kNoText));
    QCOMPARE(figure(), before);
    // A plan opened or made new sets it without an edit of the user's.
    plan::EstateInputTexts opened = window_->Inputs();
    opened[position] = was_yes ? plan::kNoText : plan::kYesText;
    window_->SetInputs(opened);
    QCOMPARE(read->state().checked, !was_yes);
    QCOMPARE(edited.size(), 2);
  }

  // A plan file's text that is neither yes nor no is kept as written, not
  // read as either: the box is partly checked, the refusal is said as for
  // any input and is in the box's description, until the user chooses.
  void aTextNeitherYesNorNoIsKeptAndRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << QString("2");
    QTest::newRow("x") << QString("x");
    QTest::newRow("empty") << QString();
  }
  void aTextNeitherYesNorNoIsKeptAndRefused() {
    QFETCH(QString, text);
    FollowWorkedExample();
    const std::size_t position = plan::EstateInputPosition(plan::EstateInput::Spouse);
    plan::EstateInputTexts opened = window_->Inputs();
    opened[position] = text.toStdString();
    window_->SetInputs(opened);
    QCheckBox* box = Box(plan::EstateInput::Spouse);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QVERIFY(read->state().checkStateMixed);
    QCOMPARE(window_->Inputs()[position], text.toStdString());
    QVERIFY(window_->Greyed());
    auto* status = window_->findChild<StatusAnnouncement*>("EstateStatus");
    QVERIFY(status->isVisible());
    QVERIFY(box->property("refused").toBool());
    QVERIFY(read->text(QAccessible::Description).contains(status->text()));

    // The first choice is the user's: checked, then two states only.
    QSignalSpy edited(window_, &EstateWindow::InputsEdited);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(window_->Inputs()[position], std::string(plan::kYesText));
    QCOMPARE(edited.size(), 1);
    QVERIFY(!window_->Greyed());
    QVERIFY(!box->property("refused").toBool());
    QVERIFY(read->text(QAccessible::Description).isEmpty());
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(box->checkState(), Qt::Checked);
  }

 private:
  void FollowWorkedExample() {
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    window_->Follow(&sheet, PlanResults::kCurrent);
  }
  QTableView* Table() const { return window_->findChild<QTableView*>("EstateTable"); }
  QString Cell(int row, Column column) const {
    return Table()->model()->index(row, column).data().toString();
  }
  QColor Colour(int row, Column column) const {
    return Table()->model()->index(row, column).data(Qt::ForegroundRole).value<QColor>();
  }
  QLineEdit* Field(const char* key) const { return window_->findChild<QLineEdit*>(key); }
  QWidget* Input(const char* key) const { return window_->findChild<QWidget*>(key); }
  QCheckBox* Box(plan::EstateInput input) const {
    return window_->findChild<QCheckBox*>(ToQString(plan::EstateInputKey(input)));
  }
  FigureBox* Value(const char* key) const { return window_->findChild<FigureBox*>(key); }
  QLabel* Note() const { return window_->findChild<QLabel*>("EstateNote"); }
  void Retype(const char* key, const QString& text) { testing::Retype(*Field(key), text); }

  std::unique_ptr<QWidget> main_;
  EstateWindow* window_ = nullptr;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::EstateWindowTest)
#include "estate_window_test.moc"
