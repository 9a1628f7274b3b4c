// The tables of the windows beside the plan, read in every look: the
// sheet's own, 「見やすい配色」, a dark desktop and both high-contrast ones.
// Measured on what they draw: figures and negatives on their background,
// the cell the keyboard is on against the cells beside it, a selected
// cell's text on the selection; and the print preview's focused button.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <tuple>

#include "ui/charts/projection_chart.h"
#include "ui/figure_windows/comparison_window.h"
#include "ui/figure_windows/estate_window.h"
#include "ui/figure_windows/indicators_window.h"
#include "ui/figure_windows/projection_window.h"
#include "ui/main_window/compared_windows.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/plan_output.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/print_preview.h"
#include "ui/outputs/print_request.h"
#include "ui/widgets/calculate_button.h"
#include "ui/widgets/figure_box.h"
#include "window_test_support.h"

namespace ui {
namespace {

using testing::Contrast;
using testing::InkOn;

enum class Look { Default, Readable, Dark, HighContrastLight, HighContrastDark };

enum class Shown { Stress, Projection, Estate, Comparison };

// What failed, for the message of a check: what was measured and how much.
QByteArray Failure(const char* role, double contrast) {
  return QString("%1: %2:1").arg(role).arg(contrast, 0, 'f', 2).toUtf8();
}

// The colour most of the area is drawn in: a cell's background.
QColor BackgroundOf(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  const QRect within = area.intersected(image.rect());
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb most = 0;
  int count = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > count) {
      most = it.key();
      count = it.value();
    }
  }
  return QColor::fromRgb(most);
}

// Inside a cell, clear of the ring of the current cell and of its grid line.
QRect Inside(const QRect& cell) { return cell.adjusted(3, 3, -3, -3); }

// The contrast of the figure drawn in the cell with the cell's background;
// the ink is given too.
double FigureContrast(const QImage& image, const QRect& cell, QColor* ink = nullptr) {
  const QColor background = BackgroundOf(image, Inside(cell));
  const QColor drawn = InkOn(image, Inside(cell), background);
  if (ink != nullptr) *ink = drawn;
  return Contrast(background, drawn);
}

constexpr std::pair<const char*, Look> kLooks[] = {{"default", Look::Default},
                                                   {"見やすい配色", Look::Readable},
                                                   {"dark", Look::Dark},
                                                   {"high contrast light", Look::HighContrastLight},
                                                   {"high contrast dark", Look::HighContrastDark}};

bool Red(const QColor& colour) {
  return colour.red() > colour.green() + 40 && colour.red() > colour.blue() + 40;
}

class TableColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The chart module linked in, as the program loads it from its folder.
    static ProjectionChart* (*volatile const linked)(QWidget*) = &MakeProjectionChart;
    QVERIFY(linked != nullptr);
    desktop_ = QApplication::palette();
  }
  void init() {
    window_ = std::make_unique<Form1>();
    QVERIFY(testing::ShowAndActivate(*window_));
    testing::TypeWorkedExample(*window_);
    // A low rent: negative stress cells, and negative years ahead.
    testing::Text1(*window_, 5)->setText("3");
    QTest::mouseClick(testing::Comd(*window_), Qt::LeftButton);
  }
  void cleanup() {
    delete PlanComparison();
    ReadableAction()->setChecked(false);
    window_.reset();
    QApplication::setPalette(desktop_);
  }

  void tablesReadInEveryLook_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<Look>("look");
    const std::pair<const char*, Shown> windows[] = {{"投資指標's stress table", Shown::Stress},
                                                     {"長期収支", Shown::Projection},
                                                     {"相続税の試算", Shown::Estate},
                                                     {"計画の比較", Shown::Comparison}};
    for (const auto& [window, shown] : windows) {
      for (const auto& [look_name, look] : kLooks) {
        QTest::addRow("%s, %s", window, look_name) << shown << look;
      }
    }
  }
  // Every figure and every negative at 4.5:1 on its cell, a negative still
  // red; the cell the keyboard comes to by Tab at 3:1 against the cells
  // beside it; a selected cell's figure at 4.5:1 on the selection.
  void tablesReadInEveryLook() {
    QFETCH(Shown, shown);
    QFETCH(Look, look);
    QWidget* window = Open(shown);
    QVERIFY(window != nullptr);
    SetLook(look, *window);
    if (shown == Shown::Stress) return StressTableReads(*window);
    auto* table = window->findChild<QTableView*>();
    QVERIFY(table != nullptr);
    const QAbstractItemModel& model = *table->model();
    QVERIFY(model.rowCount() > 1);

    // The first figure, and the first negative where the table has one.
    QModelIndex figure;
    QModelIndex negative;
    for (int row = 0; row < model.rowCount(); ++row) {
      for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        const QString text = index.data().toString();
        if (!figure.isValid() && !text.isEmpty() && text.front().isDigit()) figure = index;
        if (!negative.isValid() && text.startsWith('-')) negative = index;
      }
    }
    QVERIFY(figure.isValid());
    const bool red_negatives = shown != Shown::Comparison;
    if (red_negatives) QVERIFY(negative.isValid());

    // By Tab: a cell is the current one, shown as Qt leaves it (selected
    // or not) and unselected. Its right and bottom edges are measured,
    // away from the ring of the table's own focus along the viewport's.
    QWidget* before = window->findChildren<QWidget*>().front();
    before->setFocus();
    table->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table->hasFocus());
    const QModelIndex current = table->currentIndex();
    QVERIFY(current.isValid());
    const QRect cell = table->visualRect(current);
    const QRect below = Inside(table->visualRect(current.siblingAtRow(current.row() + 1)));
    for (const bool selected : {true, false}) {
      if (!selected) table->selectionModel()->clearSelection();
      const QImage drawn = table->viewport()->grab().toImage();
      const QColor beside = BackgroundOf(drawn, below);
      for (const QPoint edge : {QPoint(cell.right() - 1, cell.center().y()),
                                QPoint(cell.center().x(), cell.bottom() - 1)}) {
        const double ring = Contrast(drawn.pixelColor(edge), beside);
        QVERIFY2(ring >= 3.0, Failure("current cell against the one below", ring));
      }
    }
    // 「見やすい配色」 (in the windows that follow it) and high contrast draw
    // the lines between cells as borders; the sheet's own look keeps the
    // style's.
    const bool readable = look == Look::Readable && shown != Shown::Comparison;
    if (readable || look == Look::HighContrastLight || look == Look::HighContrastDark) {
      const QImage drawn = table->viewport()->grab().toImage();
      const QRect next = table->visualRect(current.siblingAtRow(current.row() + 1));
      const double line = Contrast(drawn.pixelColor(next.right(), next.center().y()),
                                   BackgroundOf(drawn, Inside(next)));
      QVERIFY2(line >= 3.0, Failure("line between cells", line));
    }

    for (const QModelIndex& index : {figure, negative}) {
      if (!index.isValid()) continue;
      table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
      table->selectionModel()->clearSelection();
      table->scrollTo(index);
      const QRect at = table->visualRect(index);
      QColor ink;
      const double text = FigureContrast(table->viewport()->grab().toImage(), at, &ink);
      const bool is_negative = index == negative;
      QVERIFY2(text >= 4.5, Failure(is_negative ? "negative" : "figure", text));
      if (red_negatives) QCOMPARE(Red(ink), is_negative);
      table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      const double selected = FigureContrast(table->viewport()->grab().toImage(), at);
      QVERIFY2(selected >= 4.5, Failure("selected", selected));
    }
  }

  // The red reason a refused input gives in the status line of 長期収支 and
  // 相続税の試算 stands on the window, not on a cell: at 4.5:1 on it too.
  void refusalReadsOnTheWindowInEveryLook_data() {
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<Look>("look");
    const std::tuple<const char*, Shown, const char*, const char*> windows[] = {
        {"長期収支", Shown::Projection, "Vacancy", "101"},
        {"相続税の試算", Shown::Estate, "Children", "21"}};
    for (const auto& [window, shown, field, refused] : windows) {
      for (const auto& [look_name, look] : kLooks) {
        QTest::addRow("%s, %s", window, look_name)
            << shown << QString(field) << QString(refused) << look;
      }
    }
  }
  void refusalReadsOnTheWindowInEveryLook() {
    QFETCH(Shown, shown);
    QFETCH(QString, field);
    QFETCH(QString, refused);
    QFETCH(Look, look);
    QWidget* window = Open(shown);
    QVERIFY(window != nullptr);
    SetLook(look, *window);
    auto* input = window->findChild<QLineEdit*>(field);
    QVERIFY(input != nullptr);
    testing::Retype(*input, refused);
    auto* status = window->findChild<QLabel*>(window->objectName().chopped(6) + "Status");
    QVERIFY(status != nullptr);
    QTRY_VERIFY(status->isVisible());
    const QImage drawn = status->grab().toImage();
    const QColor background = window->palette().color(QPalette::Window);
    const QColor ink = InkOn(drawn, drawn.rect(), background);
    const double text = Contrast(background, ink);
    QVERIFY2(text >= 4.5, Failure("refusal", text));
    // A high-contrast theme may draw it in its own text colour.
    if (look != Look::HighContrastLight && look != Look::HighContrastDark) QVERIFY(Red(ink));
  }

  // The print preview's buttons show the focus by an outline that stands
  // out from the toolbar, inside and outside it.
  void previewButtonShowsItsFocusInEveryLook_data() {
    QTest::addColumn<Look>("look");
    QTest::newRow("default") << Look::Default;
    QTest::newRow("見やすい配色") << Look::Readable;
    QTest::newRow("dark") << Look::Dark;
    QTest::newRow("high contrast light") << Look::HighContrastLight;
    QTest::newRow("high contrast dark") << Look::HighContrastDark;
  }
  void previewButtonShowsItsFocusInEveryLook() {
    QFETCH(Look, look);
    SetLook(look, *window_);
    const std::unique_ptr<QDialog> preview(
        NewPrintPreview(*window_, {{}, DefaultPlanPageLayout(), [](const PrintTarget&) {}}));
    QVERIFY(preview != nullptr);
    MakePreviewUsableByKeyboard(*preview);
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
    auto* toolbar = preview->findChild<QToolBar*>();
    QVERIFY(toolbar != nullptr);
    // A button with the toolbar on both sides of it.
    QToolButton* button = nullptr;
    for (QAction* action : toolbar->actions()) {
      auto* each = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
      if (button == nullptr && each != nullptr && each->isEnabled() && each->x() > 0) button = each;
    }
    QVERIFY(button != nullptr);
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage drawn = button->grab().toImage();
    const QImage around = toolbar->grab().toImage();
    const int middle = button->height() / 2;
    const QColor outside = around.pixelColor(button->geometry().left() - 1, button->y() + middle);
    const QColor outline = drawn.pixelColor(0, middle);
    const QColor inside = drawn.pixelColor(2, middle);
    const double shown = std::min(Contrast(outline, inside), Contrast(outline, outside));
    QVERIFY2(shown >= 3.0, Failure("focused button", shown));
  }

 private:
  QAction* ReadableAction() const { return window_->findChild<QAction*>("ReadableColours"); }

  QWidget* Open(Shown shown) {
    PlanOutput& output = window_->Output();
    switch (shown) {
      case Shown::Stress:
        output.ShowIndicators();
        return output.Indicators();
      case Shown::Projection:
        output.ShowProjection();
        return output.Projection();
      case Shown::Estate:
        output.ShowEstate();
        return output.Estate();
      case Shown::Comparison:
        ShowPlanComparison(*window_);
        return PlanComparison();
    }
    return nullptr;
  }

  // The look chosen, or the desktop's palette switched while the windows
  // are open, as a user does.
  void SetLook(Look look, const QWidget& window) {
    ReadableAction()->setChecked(look == Look::Readable);
    if (look == Look::Dark) QApplication::setPalette(testing::DarkPalette());
    if (look == Look::HighContrastLight)
      QApplication::setPalette(testing::HighContrastPalette(false));
    if (look == Look::HighContrastDark)
      QApplication::setPalette(testing::HighContrastPalette(true));
    QTRY_COMPARE(window.palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
  }

  // The stress table's figures in their boxes, the one the keyboard is on
  // within its ring.
  void StressTableReads(QWidget& window) {
    auto* stress = window.findChild<FigureTable*>();
    QVERIFY(stress != nullptr);
    int negatives = 0;
    for (int row = 0; row < stress->Rows(); ++row) {
      for (int column = 0; column < stress->Columns(); ++column) {
        FigureBox* box = stress->Cell(row, column);
        const QImage image = box->grab().toImage();
        QColor ink;
        const double text = FigureContrast(image, image.rect(), &ink);
        const bool negative = box->text().startsWith('-');
        negatives += negative ? 1 : 0;
        QVERIFY2(text >= 4.5, Failure(qPrintable(box->objectName()), text));
        QCOMPARE(Red(ink), negative);
      }
    }
    QVERIFY(negatives > 0);
    FigureBox* first = stress->Cell(0, 0);
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus());
    const QImage next = stress->Cell(0, 1)->grab().toImage();
    const QColor beside = BackgroundOf(next, Inside(next.rect()));
    const double ring = Contrast(testing::RenderedColour(first, {2, first->height() / 2}), beside);
    QVERIFY2(ring >= 3.0, Failure("current cell against the next", ring));
  }

  QPalette desktop_;
  std::unique_ptr<Form1> window_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::TableColoursTest)
#include "table_colours_test.moc"
