#include "ui/projection_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/accessible_roles.h"
#include "ui/beside_window.h"
#include "ui/figure_box.h"
#include "ui/input_field.h"
#include "ui/japanese_fonts.h"
#include "ui/plan_settings.h"
#include "ui/projection_chart_library.h"
#include "ui/projection_table_model.h"
#include "ui/secondary_window.h"
#include "ui/status_announcement.h"
#include "ui/text_conversion.h"
#include "wording/plan_figures.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"

namespace ui {
namespace {

// The assumptions stand in rows of this many fields.
constexpr int kFieldsPerRow = 4;
// The table shows this many years at once, and scrolls to the rest.
constexpr int kVisibleYears = 12;
// An assumption's field holds this many digits in view.
constexpr int kFieldDigits = 7;

QLabel* Caption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

std::optional<double> Year(std::optional<int> year) {
  return year ? std::optional<double>(*year) : std::nullopt;
}

}  // namespace

ProjectionWindow::ProjectionWindow(QWidget* main_window)
    : QWidget(main_window, Qt::Window), main_window_(*main_window) {
  ReadAsWindow(*this);
  setObjectName("ProjectionWindow");
  setWindowTitle(ToQString(plan::kProjectionTitle));
  setFont(JapaneseFont(kFieldFont));
  content_ = ScrolledContents(*this, scroll_);
  auto* column = new QVBoxLayout(content_);

  auto* assumptions = new QGroupBox(ToQString(plan::kProjectionAssumptionsHeading), content_);
  auto* grid = new QGridLayout(assumptions);
  for (std::size_t i = 0; i < plan::kAssumptions.size(); ++i) {
    const plan::Assumption assumption = plan::kAssumptions[i];
    QLabel* caption = Caption(plan::AssumptionCaption(assumption), assumptions);
    InputField* field = new InputField(assumptions);
    field->setObjectName(ToQString(plan::AssumptionKey(assumption)));
    field->setAccessibleName(caption->text());
    field->setAccessibleDescription(ToQString(plan::AssumptionUnit(assumption)));
    field->setText(ToQString(assumptions_[i]));
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(kFieldDigits, '0')) +
                           field->sizeHint().height());
    caption->setBuddy(field);
    fields_[i] = field;
    const int row = static_cast<int>(i) / kFieldsPerRow;
    const int at = static_cast<int>(i) % kFieldsPerRow * 3;
    grid->addWidget(caption, row, at);
    grid->addWidget(field, row, at + 1);
    grid->addWidget(Caption(plan::AssumptionUnit(assumption), assumptions), row, at + 2);
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      assumptions_[i] = ToUtf8(text);
      Recalculate();
      emit AssumptionsEdited(assumptions_);
    });
  }
  column->addWidget(assumptions);

  status_ = new StatusAnnouncement(content_);
  status_->setObjectName("ProjectionStatus");
  status_->setWordWrap(true);
  column->addWidget(status_);

  auto* summary = new QGroupBox(ToQString(plan::kProjectionSummaryHeading), content_);
  auto* line = new QHBoxLayout(summary);
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSummary{{
      {plan::kLoanEndYearCaption, "LoanEndYear"},
      {plan::kDeadCrossYearCaption, "DeadCrossYear"},
      {plan::kCumulativeNegativeYearCaption, "CumulativeNegativeYear"},
  }};
  for (std::size_t i = 0; i < kSummary.size(); ++i) {
    QLabel* caption = Caption(kSummary[i].first, summary);
    summary_[i] = new FigureBox(caption->text(), summary);
    summary_[i]->setObjectName(ToQString(kSummary[i].second));
    summary_[i]->SetStaleNote(ToQString(plan::kFiguresGreyedNote));
    caption->setBuddy(summary_[i]);
    line->addWidget(caption);
    line->addWidget(summary_[i]);
    line->addSpacing(12);
  }
  line->addStretch(1);
  column->addWidget(summary);

  model_ = new ProjectionTableModel(this);
  table_ = new QTableView(content_);
  table_->setObjectName("ProjectionTable");
  table_->setModel(model_);
  table_->setAccessibleName(ToQString(plan::kProjectionTableName));
  table_->setAccessibleDescription(ToQString(plan::kProjectionTableDescription));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the table; the arrow keys, Home, End and the page keys walk it.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  column->addWidget(table_);

  chart_ = NewProjectionChart(content_);
  if (chart_ != nullptr) {
    QWidget* chart = chart_->Widget();
    chart->setAccessibleName(ToQString(plan::kProjectionChartName));
    chart->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(chart, 1);
  } else {
    QLabel* missing = Caption(plan::kProjectionChartUnavailable, content_);
    missing->setWordWrap(true);
    column->addWidget(missing);
  }
  chart_data_.bars_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::AfterTaxCashFlow));
  chart_data_.negative_bars_name = ToQString(plan::kProjectionNegativeBars);
  chart_data_.cumulative_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::Cumulative));
  chart_data_.balance_name =
      ToQString(plan::ProjectionColumnCaption(plan::ProjectionColumn::LoanBalance));
  chart_data_.amount_axis = ToQString(plan::kProjectionAmountAxis);
  chart_data_.balance_axis = ToQString(plan::kProjectionBalanceAxis);
  chart_data_.year_axis = ToQString(plan::kProjectionYearAxis);

  note_ = Caption({}, content_);
  note_->setObjectName("ProjectionNote");
  note_->setWordWrap(true);
  column->addWidget(note_);

  CloseByKeyboard(*this);
  // The first assumption has the keyboard when the window opens.
  fields_.front()->setFocus(Qt::OtherFocusReason);
  readable_ = PlanSettings().Value(kReadableColoursKey, false).toBool();
  look_ = LookFor(readable_, palette());
  Recalculate();
}

void ProjectionWindow::Follow(const plan::PlanSheet* completed, bool stale) {
  stale_ = completed == nullptr || stale;
  // A stale sheet's inputs no longer match its results: the last completed
  // copy stays.
  if (!stale_) {
    auto copy = std::make_unique<plan::MemoryPlanSheet>();
    for (const int index : plan::kInputFields)
      copy->SetInputText(index, completed->InputText(index));
    for (int index = 1; index <= plan::kResultFieldCount; ++index) {
      copy->SetResultText(index, completed->ResultText(index));
    }
    sheet_ = std::move(copy);
  }
  Recalculate();
}

void ProjectionWindow::Clear() {
  sheet_.reset();
  stale_ = true;
  shown_ = false;
  model_->SetProjection({});
  for (FigureBox* box : summary_) box->SetFigureText({}, {});
  chart_data_.years.clear();
  chart_data_.after_tax_cash_flow.clear();
  chart_data_.cumulative.clear();
  chart_data_.loan_balance.clear();
  chart_data_.dead_cross_index = -1;
  chart_data_.dead_cross_mark.clear();
  chart_description_.clear();
  Recalculate();
}

void ProjectionWindow::SetAssumptions(const plan::AssumptionTexts& assumptions) {
  assumptions_ = assumptions;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i]->text() != ToQString(assumptions_[i])) {
      fields_[i]->setText(ToQString(assumptions_[i]));
    }
  }
  Recalculate();
}

void ProjectionWindow::SetReadableColours(bool readable) {
  readable_ = readable;
  look_ = LookFor(readable_, palette());
  SetColours();
}

void ProjectionWindow::Recalculate() {
  failure_.reset();
  if (sheet_ != nullptr) {
    const plan::ProjectionOutcome outcome = plan::ProjectPlan(*sheet_, assumptions_);
    if (const auto* failure = std::get_if<plan::ProjectionFailure>(&outcome)) {
      failure_ = *failure;
    } else {
      Show(std::get<plan::Projection>(outcome));
    }
  }
  if (failure_) {
    status_->Announce(ToQString(plan::ProjectionFailureMessage(*failure_, *sheet_, assumptions_)));
  } else {
    status_->hide();
    status_->clear();
  }
  greyed_ = !shown_ || stale_ || failure_.has_value();
  std::string_view note = plan::kFiguresGreyedNote;
  if (!shown_)
    note = plan::kProjectionNoPlanNote;
  else if (failure_)
    note = plan::kProjectionRefusedNote;
  note_->setText(ToQString(note));
  note_->setVisible(greyed_);
  SetColours();
  FitTable();
  FitToScreen();
}

void ProjectionWindow::FitTable() {
  // As wide as its columns (grey figures are in italics, a little wider),
  // as high as kVisibleYears rows.
  table_->resizeColumnsToContents();
  const int frame = 2 * table_->frameWidth();
  table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() +
                          table_->horizontalHeader()->length() +
                          table_->verticalScrollBar()->sizeHint().width() + frame);
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           kVisibleYears * table_->verticalHeader()->defaultSectionSize() + frame);
}

void ProjectionWindow::Show(const plan::Projection& projection) {
  shown_ = true;
  model_->SetProjection(projection);
  const std::array<std::string, 3> years{
      plan::ProjectionYearCaption(projection.loan_end_year),
      plan::ProjectionYearCaption(Year(projection.dead_cross_year)),
      plan::ProjectionYearCaption(Year(projection.cumulative_negative_year)),
  };
  for (std::size_t i = 0; i < summary_.size(); ++i) {
    summary_[i]->SetFigureText(ToQString(years[i]), {});
  }

  chart_data_.years.clear();
  chart_data_.after_tax_cash_flow.clear();
  chart_data_.cumulative.clear();
  chart_data_.loan_balance.clear();
  for (std::size_t t = 0; t < projection.years.size(); ++t) {
    const plan::ProjectionYear& year = projection.years[t];
    chart_data_.years.append(ToQString(plan::ProjectionYearText(static_cast<double>(t + 1))));
    chart_data_.after_tax_cash_flow.append(year[plan::ProjectionColumn::AfterTaxCashFlow]);
    chart_data_.cumulative.append(year[plan::ProjectionColumn::Cumulative]);
    chart_data_.loan_balance.append(year[plan::ProjectionColumn::LoanBalance]);
  }
  chart_data_.dead_cross_index = projection.dead_cross_year ? *projection.dead_cross_year - 1 : -1;
  chart_data_.dead_cross_mark = ToQString(plan::DeadCrossMark(years[1]));
  chart_description_ = ToQString(
      plan::ProjectionChartDescription(static_cast<int>(projection.years.size()), years[1]));
}

void ProjectionWindow::SetColours() {
  const QPalette& palette = this->palette();
  const auto drawn = [&](const QColor& text) {
    return DrawnColoursOf({Qt::white, text}, look_, palette);
  };
  const DrawnColours figure = drawn(Qt::black);
  const DrawnColours negative = drawn(kNegativeFigureText);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    DrawnColours input = DrawnColoursOf({kInputBackground, kFieldText}, look_, palette);
    QString description = ToQString(plan::AssumptionUnit(plan::kAssumptions[i]));
    const bool refused = failure_ && failure_->assumption == plan::kAssumptions[i] &&
                         (failure_->stop == plan::ProjectionStop::kAssumptionNotANumber ||
                          failure_->stop == plan::ProjectionStop::kAssumptionOutOfRange);
    // A refused field is framed in red; readers hear why after its unit.
    if (refused) {
      input.border = negative.text;
      input.focus_ring = negative.text;
      input.input_frame = true;
      description += '\n' + status_->text();
    }
    fields_[i]->SetColours(input);
    fields_[i]->setProperty("refused", refused);
    fields_[i]->setAccessibleDescription(description);
  }
  QPalette status_palette = status_->palette();
  status_palette.setColor(QPalette::WindowText, negative.text);
  status_->setPalette(status_palette);
  for (FigureBox* box : summary_) {
    box->SetColours(drawn(greyed_ ? kStaleText : Qt::black));
    box->SetStale(greyed_);
  }
  model_->SetColours(figure.text, negative.text, figure.stale_text);
  model_->SetGreyed(greyed_);
  // Readers hear why the figures are grey before what they are.
  const QString why = greyed_ ? note_->text() + '\n' : QString();
  table_->setAccessibleDescription(why + ToQString(plan::kProjectionTableDescription));
  if (chart_ != nullptr) {
    ProjectionChartData& data = chart_data_;
    if (greyed_) {
      data.positive_colour = data.cumulative_colour = data.balance_colour = data.mark_colour =
          figure.stale_text;
      data.negative_colour = figure.stale_text.lighter(150);
    } else {
      data.positive_colour = QColor(64, 128, 208);
      data.negative_colour = negative.text;
      data.cumulative_colour = QColor(0, 128, 64);
      data.balance_colour = QColor(96, 64, 160);
      data.mark_colour = figure.text;
    }
    data.focus_colour = FocusRingOn(Qt::white, palette);
    chart_->Show(data);
    chart_->Widget()->setAccessibleDescription(why + chart_description_);
  }
}

void ProjectionWindow::changeEvent(QEvent* event) {
  // A new palette of the desktop (a theme switched to high contrast and
  // back) reaches the window as a change of its palette.
  if (event->type() == QEvent::PaletteChange) {
    look_ = LookFor(readable_, palette());
    SetColours();
  }
  QWidget::changeEvent(event);
}

void ProjectionWindow::FitToScreen() {
  // Grown at once to a longer projection, as far as the screen lets it.
  content_->layout()->activate();
  const QSize room = RoomBeside(*this, main_window_);
  const QSize before = size();
  resize(before.expandedTo(WantedWithin(*scroll_, *content_, room)).boundedTo(room));
  if (placed_ && size() != before) MoveOnScreen(*this, main_window_, pos());
}

void ProjectionWindow::OpenBeside(const QWidget& main_window) {
  if (!placed_) {
    const QSize room = RoomBeside(*this, main_window_);
    resize(WantedWithin(*scroll_, *content_, room).boundedTo(room));
    const QRect frame = main_window.frameGeometry();
    MoveOnScreen(*this, main_window_, QPoint(frame.right() + 1, frame.top()));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace ui
