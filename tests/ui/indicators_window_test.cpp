// The window 「投資指標」: built when first asked for, following the plan
// through completed and failed calculations (opened late, with the last
// figures or saying there are none), readable in any palette and
// by screen readers, reached and closed from the keyboard, its long
// figures cut as the sheet cuts them; the block 「投資指標」 after the
// copied plan.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "ui/figure_windows/indicators_window.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_output.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/form_layout.h"
#include "window_test_support.h"
#include "wording/indicator_captions.h"
#include "wording/plan_figures.h"
#include "worked_example.h"

namespace ui {
namespace {

// Finds a box by its object name, which is the plan::IndicatorKey of an indicator, or
// "Stress(occupancy,column)" for a cell of the stress table. Stress(70,0), for example, is the
// first cell of the row for 70%. The result is null when no label has that name, and the tests use
// it unchecked, so the names here must match the window's exactly.
QLabel* Figure(const QWidget& window, const QString& name) {
  return window.findChild<QLabel*>(name);
}

// Reads the box's palette and not its pixels, so the box need not be painted first.
QColor TextColour(const QLabel* box) { return box->palette().color(QPalette::WindowText); }

// A string_view need not end in a zero byte, so its length is passed along.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A helper that returns a value cannot use QVERIFY, which returns from a void function. So qFatal
// ends the whole run when there is no interface.
QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
  if (interface == nullptr) qFatal("no accessible interface");
  return interface;
}

// What a screen reader reads as the object's text.
QString TextOf(QAccessibleInterface* interface) {
  // The offsets 0 to characterCount() cover the whole text. The marker in angle brackets keeps an
  // object without a text interface apart from one whose text is empty.
  QAccessibleTextInterface* text = interface->textInterface();
  return text != nullptr ? text->text(0, text->characterCount()) : QString("<no text>");
}

class IndicatorsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
  }
  void cleanup() { window_.reset(); }

  void builtOnlyWhenFirstOpened() {
    // Asked both ways: the accessor has nothing to give, and no such window waits hidden among the
    // form's children.
    QCOMPARE(window_->Output().Indicators(), nullptr);
    QVERIFY(window_->findChild<IndicatorsWindow*>() == nullptr);
    QCOMPARE(window_->Output().ShowIndicatorsAction()->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_I));
    // In the menu 「表示」.
    auto* bar = window_->findChild<QMenuBar*>("MenuBar");
    QVERIFY(bar != nullptr);
    const QList<QAction*> menus = bar->actions();
    // The menu's text includes its mnemonic, so "(&V)" has to be part of the comparison.
    const auto view = std::find_if(menus.begin(), menus.end(),
                                   [](QAction* menu) { return menu->text() == "表示(&V)"; });
    QVERIFY(view != menus.end());
    QVERIFY((*view)->menu()->actions().contains(window_->Output().ShowIndicatorsAction()));
    // The key goes to an input field, so the shortcut has to work while the user is typing.
    QTest::keyClick(testing::Text1(*window_, 1), Qt::Key_I, Qt::ControlModifier);
    IndicatorsWindow* indicators = window_->Output().Indicators();
    QVERIFY(indicators != nullptr);
    QVERIFY(indicators->isVisible());
    QCOMPARE(indicators->windowTitle(), QString("投資指標"));
    // Nothing calculated yet: nothing to show, greyed.
    QVERIFY(indicators->Greyed());
    // Before the first calculation the text is empty. The dash is for a calculated plan whose
    // figure has no value.
    QCOMPARE(Figure(*indicators, "GrossYield")->text(), QString());
  }

  void followsEveryCalculation() {
    // Opened before anything is calculated, so the figures below must reach a window that already
    // exists.
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    QCOMPARE(Figure(indicators, "DebtServiceCoverage")->text(), QString("2.68"));
    QCOMPARE(Figure(indicators, "OwnFunds")->text(), QString("800"));
    QCOMPARE(Figure(indicators, "Stress(100,1)")->text(), QString("379"));
    QCOMPARE(Figure(indicators, "Stress(70,0)")->text(), QString("196"));
    QCOMPARE(TextColour(Figure(indicators, "GrossYield")), QColor(Qt::black));

    // An input changed after the calculation greys them, unchanged.
    testing::Text1(*window_, 2)->setText("600");
    // The change alone greys the figures, with no click on the button, and the old text stays
    // readable.
    QVERIFY(indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    testing::Text1(*window_, 2)->setText("500");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());

    // A failed calculation greys the figures of the last plan, unchanged.
    testing::ShownMessage shown;
    // Set up before the click, as the message can come while the click is still being handled.
    testing::CloseNextMessageBox(&shown);
    testing::Text1(*window_, 27)->setText("abc");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(indicators.Greyed());
    QCOMPARE(Figure(indicators, "GrossYield")->text(), QString("12.41%"));
    QCOMPARE(TextColour(Figure(indicators, "GrossYield")), kStaleText);
    // Not by its colour only: a reader hears why it is grey.
    for (const char* figure : {"GrossYield", "Stress(90,1)"}) {
      // The note comes first, on a line of its own, ahead of the rest of the description. One
      // indicator and one stress cell stand for the two kinds of box.
      QVERIFY(Accessible(Figure(indicators, figure))
                  ->text(QAccessible::Description)
                  .startsWith(ToQString(plan::kFiguresGreyedNote) + "\n"));
    }
    // 4.5:1 is the least contrast that WCAG asks for text of normal size.
    QVERIFY(testing::Contrast(kStaleText, Qt::white) >= 4.5);

    // The next completed one brings it back.
    testing::Text1(*window_, 27)->setText("30");
    // Field 5 is changed as well, so that the yield must differ from 12.41%. With the old inputs,
    // a window that only dropped the grey would look the same as one that took the new figures.
    testing::Text1(*window_, 5)->setText("7");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    QVERIFY(!indicators.Greyed());
    QVERIFY(Figure(indicators, "GrossYield")->text() != QString("12.41%"));
  }

  // Opened for the first time after the plan stopped being current, the
  // window shows the last completed figures grey, as an open one would; a
  // plan with none (never calculated, or failed, which drops them) has
  // nothing grey, and the note says so.
  void openedLateShowsTheLastFiguresOrSaysThereAreNone_data() {
    QTest::addColumn<QStringList>("before");  // what is done before it opens
    QTest::addColumn<QString>("gross_yield");
    QTest::addColumn<QString>("note");
    const QString greyed = ToQString(plan::kFiguresGreyedNote);
    const QString none = ToQString(plan::kIndicatorsNoPlanNote);
    QTest::newRow("never calculated") << QStringList() << QString() << none;
    QTest::newRow("typed, not calculated") << QStringList{"type"} << QString() << none;
    QTest::newRow("an input changed after it completed")
        << QStringList{"type", "calculate", "change"} << QString("12.41%") << greyed;
    QTest::newRow("failed") << QStringList{"type", "break", "calculate"} << QString() << none;
    QTest::newRow("failed after it completed")
        << QStringList{"type", "calculate", "break", "calculate"} << QString() << none;
  }
  void openedLateShowsTheLastFiguresOrSaysThereAreNone() {
    QFETCH(QStringList, before);
    QFETCH(QString, gross_yield);
    QFETCH(QString, note);
    testing::ShownMessage shown;
    for (const QString& step : before) QVERIFY(testing::TakePlanStep(*window_, step, &shown));
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    QVERIFY(indicators.Greyed());
    QLabel* gross = Figure(indicators, "GrossYield");
    QCOMPARE(gross->text(), gross_yield);
    QCOMPARE(Figure(indicators, "Stress(100,1)")->text().isEmpty(), gross_yield.isEmpty());
    if (!gross_yield.isEmpty()) {
      QCOMPARE(TextColour(gross), kStaleText);
    }
    auto* shown_note = indicators.findChild<QLabel*>("IndicatorsNote");
    QVERIFY(shown_note->isVisible());
    QCOMPARE(shown_note->text(), note);
    // The next completed calculation shows its figures, current.
    if (before.contains("type")) {
      testing::Text1(*window_, 27)->setText("30");
      QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
      QVERIFY(!indicators.Greyed());
      QVERIFY(!shown_note->isVisible());
    }
  }

  // A figure without a value shows the dash, and says what the dash means.
  void aFigureWithoutAValueIsADash() {
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    // Each entry is a field number and the text to put over the worked example. All are set before
    // the one calculation.
    for (const auto& [field, text] : plan::testing::kNoValueChanges) {
      testing::Text1(*window_, field)->setText(ToQString(text));
    }
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // A figure without a value is not a failed run, so nothing is greyed.
    QVERIFY(!indicators.Greyed());
    const QString explanation = ToQString(plan::kNoValueExplanation);
    for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
      QLabel* box = Figure(indicators, ToQString(plan::IndicatorKey(plan::kIndicators[i])));
      // Runs parallel to kIndicators, so both must keep the same order. An empty optional stands
      // for a figure without a value.
      const std::optional<std::string>& expected = plan::testing::kNoValueIndicators[i];
      QCOMPARE(box->text(), expected ? ToQString(*expected) : QString("—"));
      // Checked in both directions: the dash is explained, and a figure that has a value does not
      // carry the explanation.
      QCOMPARE(Accessible(box)->text(QAccessible::Description).contains(explanation),
               !expected.has_value());
    }
    QCOMPARE(Figure(indicators, "Stress(100,1)")->text(), QString("—"));
    QCOMPARE(Figure(indicators, "Stress(70,1)")->text(), QString("—"));
    // The cell beside a dash in the same row still has its figure, so the dash is decided cell by
    // cell and not for a whole row.
    QCOMPARE(Figure(indicators, "Stress(70,2)")->text(), QString("286"));
    QVERIFY(Accessible(Figure(indicators, "Stress(90,1)"))
                ->text(QAccessible::Description)
                .contains("計算できません"));
  }

  // A negative stress cell is red and keeps its minus; every figure is
  // black or red on white whatever the palette, readable at 4.5:1.
  void negativeCellsAreRedWithTheirSign() {
    // Set before the indicators window is first opened, so its boxes are built under the dark
    // palette.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, 5)->setText("3");  // a low rent
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    int negatives = 0;
    // The name pattern is anchored at its start and the bracket is escaped, so only the stress
    // cells are visited.
    for (QLabel* box : indicators.findChildren<QLabel*>(QRegularExpression("^Stress\\("))) {
      const QColor text = TextColour(box);
      const QColor background = box->palette().color(QPalette::Window);
      QCOMPARE(background, QColor(Qt::white));
      QVERIFY2(testing::Contrast(text, background) >= 4.5, qPrintable(box->objectName()));
      // 「4.39999999999998」 is shown whole, never cut.
      QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
      if (box->text().startsWith('-')) {
        ++negatives;
        // Leaves the exact shade open. The contrast check above already excludes pure red: by the
        // WCAG formula its luminance of 0.2126 gives 1.05 / 0.2626 on white, about 4.0.
        QVERIFY(text.red() > 150 && text.green() == 0 && text.blue() == 0);
      } else {
        QCOMPARE(text, QColor(Qt::black));
      }
    }
    // Without this the test would pass even if the low rent made no cell negative.
    QVERIFY(negatives > 0);
    // The palette belongs to the application and outlives the window, so it is put back for the
    // tests that follow.
    QApplication::setPalette(QPalette());
  }

  // Each figure is read by its caption with its figure as its text and its
  // explanation, in plain text, as its description; the stress table is a
  // table whose cells are found by their row and column headers.
  void readByScreenReaders() {
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
      const plan::Indicator indicator = plan::kIndicators[i];
      QAccessibleInterface* figure =
          Accessible(Figure(indicators, ToQString(plan::IndicatorKey(indicator))));
      QCOMPARE(figure->role(), QAccessible::StaticText);
      QCOMPARE(figure->text(QAccessible::Name), ToQString(plan::IndicatorCaption(indicator)));
      QCOMPARE(TextOf(figure), ToQString(plan::testing::kWorkedExampleIndicators[i]));
      // An exact match, since these figures are neither greyed, cut nor without a value; in those
      // states the description holds more than the explanation.
      QCOMPARE(figure->text(QAccessible::Description),
               ToQString(plan::IndicatorExplanation(indicator)));
    }
    // The table's heading explains it in plain text too.
    int headings = 0;
    for (QLabel* label : indicators.findChildren<QLabel*>()) {
      // The heading is found by its text. The count after the loop shows that it was met, and only
      // once.
      if (label->text() != ToQString(plan::kStressTableTitle)) continue;
      QCOMPARE(Accessible(label)->text(QAccessible::Description),
               ToQString(plan::kStressTableExplanation));
      ++headings;
    }
    QCOMPARE(headings, 1);

    QAccessibleInterface* table = Accessible(indicators.findChild<FigureTable*>());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), ToQString(plan::kStressTableTitle));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    // The counts cover the figures alone; the header cells are reached through each cell.
    QCOMPARE(cells->rowCount(), static_cast<int>(plan::kStressOccupancies.size()));
    QCOMPARE(cells->columnCount(), static_cast<int>(plan::kStressRateRises.size()));
    for (int row = 0; row < cells->rowCount(); ++row) {
      for (int column = 0; column < cells->columnCount(); ++column) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column);
        // Compares pointers: the cell must give back the same interface that was queried for the
        // table.
        QCOMPARE(place->table(), table);
        // value(0) is null for an empty list, so each cell needs at least one row header and one
        // column header.
        const QString row_header = place->rowHeaderCells().value(0)->text(QAccessible::Name);
        const QString column_header = place->columnHeaderCells().value(0)->text(QAccessible::Name);
        QCOMPARE(place->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
        QCOMPARE(place->columnHeaderCells().value(0)->role(), QAccessible::ColumnHeader);
        // The expected cells are stored row by row. With four columns, row 1 and column 2 is entry
        // 1 * 4 + 2 = 6.
        const std::size_t at = static_cast<std::size_t>(row * cells->columnCount() + column);
        // Only the occupancy and the rate rise are filled in. The comparisons below hold only
        // while the captions and the explanation do not depend on the three empty members.
        const plan::StressCell shown{plan::kStressOccupancies[static_cast<std::size_t>(row)],
                                     plan::kStressRateRises[static_cast<std::size_t>(column)],
                                     {},
                                     {},
                                     {}};
        QCOMPARE(row_header, ToQString(plan::StressOccupancyCaption(shown.occupancy)));
        QCOMPARE(column_header, ToQString(plan::StressRateRiseCaption(shown.rate_rise)));
        QCOMPARE(cells->rowDescription(row), row_header);
        QCOMPARE(cells->columnDescription(column), column_header);
        QCOMPARE(TextOf(cell), ToQString(plan::testing::kWorkedExampleStressTable[at]));
        QCOMPARE(cell->text(QAccessible::Name), row_header + "・" + column_header);
        QCOMPARE(cell->text(QAccessible::Description),
                 ToQString(plan::StressCellExplanation(shown)));
      }
    }

    // Pointed at, a figure explains itself.
    QLabel* gross = Figure(indicators, "GrossYield");
    // A tooltip event sent by hand replaces hovering and its delay. It carries the same point in
    // the box's own and in global coordinates.
    QHelpEvent help(QEvent::ToolTip, gross->rect().center(),
                    gross->mapToGlobal(gross->rect().center()));
    QApplication::sendEvent(gross, &help);
    QTRY_COMPARE(testing::ToolTipAsShown(),
                 ToQString(plan::IndicatorExplanation(plan::Indicator::GrossYield)));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&indicators);
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
  }

  // The first figure has the keyboard when the window opens; Tab goes on
  // figure by figure into the table, the arrows move in it, and Tab comes
  // back to the cell last visited. The focused box shows its ring.
  void reachedByTheKeyboard() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    // A widget takes the keyboard focus only in an active window, so the checks of the focus have
    // to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&indicators));
    QLabel* gross = Figure(indicators, "GrossYield");
    QTRY_COMPARE(QApplication::focusWidget(), gross);
    // Two pixels in from the left edge and halfway down, where the ring is drawn.
    const QPoint ring(2, gross->height() / 2);
    QCOMPARE(testing::RenderedColour(gross, ring), kFocusRing);
    // Starts at 1 because the first figure already has the focus. The Tab order must be the order
    // of kIndicators.
    for (std::size_t i = 1; i < plan::kIndicators.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(),
               ToQString(plan::IndicatorKey(plan::kIndicators[i])));
    }
    QCOMPARE(testing::RenderedColour(gross, ring), QColor(Qt::white));
    // Each key is pressed where the one before left the focus, so the order matters. The table is
    // a single Tab stop: Backtab from its third column leaves it for OwnFunds, and Tab returns to
    // that cell, not to the first.
    const auto keys = std::to_array<std::pair<Qt::Key, const char*>>({
        {Qt::Key_Tab, "Stress(100,0)"},
        {Qt::Key_Right, "Stress(100,1)"},
        {Qt::Key_Down, "Stress(90,1)"},
        {Qt::Key_End, "Stress(90,3)"},
        {Qt::Key_Right, "Stress(90,3)"},  // the table's edge
        {Qt::Key_Left, "Stress(90,2)"},
        {Qt::Key_Backtab, "OwnFunds"},
        {Qt::Key_Tab, "Stress(90,2)"},
    });
    for (const auto& [key, focused] : keys) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(focused));
    }
    QCOMPARE(testing::RenderedColour(QApplication::focusWidget(), ring), kFocusRing);
    // WCAG asks 3:1 for parts that are not text, such as a focus ring.
    QVERIFY(testing::Contrast(kFocusRing, Qt::white) >= 3);
  }

  // A figure too long for the widest box shows its end after 「…」, its sign
  // kept; the tooltip and the description hold the whole of it.
  void longFiguresAreCut_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("figure");
    // A null QChar stands for a figure that is not negative.
    QTest::addColumn<QChar>("sign");
    QTest::newRow("a rent of 300 nines: the gross yield") << 5 << "GrossYield" << QChar();
    QTest::newRow("a cost of 300 nines: the coverage") << 1 << "DebtServiceCoverage" << QChar('-');
    QTest::newRow("a cost of 300 nines: a stress cell") << 1 << "Stress(90,1)" << QChar('-');
  }
  void longFiguresAreCut() {
    QFETCH(int, input);
    QFETCH(QString, figure);
    QFETCH(QChar, sign);
    window_->Output().ShowIndicators();
    IndicatorsWindow& indicators = *window_->Output().Indicators();
    testing::TypeWorkedExample(*window_);
    testing::Text1(*window_, input)->setText(QString(300, '9'));
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // A number of 300 digits still calculates, so this is not the path of a failed run.
    QVERIFY(!indicators.Greyed());
    auto* box = qobject_cast<FigureBox*>(Figure(indicators, figure));
    // The label's text stays whole. Only what FitText returns for drawing is cut.
    const QString whole = box->text();
    QVERIFY2(whole.size() > 100, qPrintable(whole));
    QCOMPARE(whole.startsWith('-'), !sign.isNull());
    const BoxLabel::Fit fit = box->FitText();
    QVERIFY(fit.cut);
    const QString mark = sign.isNull() ? QString("…") : QString(sign) + "…";
    QVERIFY2(fit.shown.startsWith(mark), qPrintable(fit.shown));
    // With the mark taken off, the rest must be the end of the figure: "-…456" for "-123456"
    // leaves "456".
    QVERIFY(whole.endsWith(fit.shown.mid(mark.size())));
    // Measured in the font that the fit returns, as the text is to be shown in that one.
    QVERIFY(QFontMetrics(fit.font).horizontalAdvance(fit.shown) <= box->contentsRect().width());
    QVERIFY(Accessible(box)->text(QAccessible::Description).contains(whole));
    QCOMPARE(TextOf(Accessible(box)), whole);
    // The tooltip may break a long figure over several lines, so the line breaks are removed
    // before the search.
    QVERIFY(QString(box->Tooltip()).remove('\n').contains(whole));
    // The window stays within the screen.
    QVERIFY(indicators.screen()->availableGeometry().contains(indicators.frameGeometry()));
  }

  void theCopiedPlanEndsWithTheFigures() {
    testing::TypeWorkedExample(*window_);
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    // The menu is asked for at a global position, so the point in the layout area is mapped first.
    // The result is kept while its actions are read, since the list holds bare pointers.
    const auto menu =
        window_->ContextMenuAt(testing::LayoutArea(*window_)->mapToGlobal(QPoint(1010, 5)));
    const QList<QAction*> actions = menu->actions();
    QVERIFY(std::any_of(actions.begin(), actions.end(),
                        [](QAction* a) { return a->text() == "投資指標(&I)"; }));
    window_->Output().CopyPlanAction()->trigger();
    const QString text = QApplication::clipboard()->text();
    // A blank line parts the blocks. Each begins with its heading, and a tab stands between
    // caption and figure.
    QVERIFY(text.contains("\n\n投資指標\n表面利回り\t12.41%\n"));
    // Then the plan over the years and the estate, each its own block.
    QVERIFY(text.contains("入居率 70%\t196\t172\t136\t100\n\n長期収支\n試算期間\t35\t年\n"));
    QVERIFY(text.contains("\n1年目\t684.0\t27.5\t"));
    QVERIFY(text.contains("\n\n相続税の試算\nその他の財産（万円）\t0\n"));

    // A failed plan copies no figures (copied as it is, past the question).
    testing::ShownMessage shown;
    testing::CloseNextMessageBox(&shown);
    testing::Text1(*window_, 27)->setText("abc");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
    window_->Output().CopyPlan();
    // The clipboard still held the figures of the first copy, so this also shows that the second
    // one replaced it.
    QVERIFY(!QApplication::clipboard()->text().contains("表面利回り"));
  }

 private:
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::IndicatorsWindowTest)
#include "indicators_window_test.moc"
