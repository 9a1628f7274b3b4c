#include "ui/figure_windows/plan_figure_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/figure_windows/figure_table_model.h"
#include "ui/widgets/accessible_roles.h"
#include "ui/widgets/beside_window.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/read_only_table.h"
#include "ui/widgets/secondary_window.h"
#include "ui/widgets/status_announcement.h"
#include "ui/widgets/table_colours.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/plan_figures.h"
#include "wording/projection_window_text.h"

namespace ui {

// main_window must not be null, as it is dereferenced here. words_ keeps string views, so the
// texts behind them must outlive the window.
PlanFigureWindow::PlanFigureWindow(QWidget* main_window, const char* name, std::string_view title,
                                   const Words& words)
    : QWidget(main_window, Qt::Window), main_window_(*main_window), words_(words) {
  ReadAsWindow(*this);
  setObjectName(QString::fromLatin1(name) + "Window");
  setWindowTitle(ToQString(title));
  setFont(JapaneseFont(kFieldFont));
  content_ = ScrolledContents(*this, scroll_);
  column_ = new QVBoxLayout(content_);
}

InputFieldsBox* PlanFigureWindow::AddInputs(std::string_view heading,
                                            std::span<const DescribedField> described,
                                            int per_row) {
  inputs_ = new InputFieldsBox(ToQString(heading), described, per_row, content_);
  column_->addWidget(inputs_);
  return inputs_;
}

void PlanFigureWindow::OfferTakingInputs() {
  if (taken_ != nullptr) return;
  auto* row = new QHBoxLayout;
  auto* take =
      new QPushButton(ToQString(plan::WithAccessKey(plan::kTakeInputsCommand, 'R')), content_);
  take->setObjectName("TakeInputs");
  take->setAutoDefault(false);
  connect(take, &QPushButton::clicked, this, &PlanFigureWindow::TakeInputsAsked);
  row->addWidget(take);
  taken_ = new StatusAnnouncement(content_);
  taken_->setObjectName(objectName().chopped(6) + "InputsTaken");
  taken_->setWordWrap(true);
  row->addWidget(taken_, 1);
  column_->insertLayout(column_->indexOf(inputs_) + 1, row);
  QWidget::setTabOrder(inputs_->Input(inputs_->InputCount() - 1), take);
}

void PlanFigureWindow::TellInputsTaken(const QString& text, bool announce) {
  if (taken_ != nullptr) taken_->Tell(text, announce);
}

void PlanFigureWindow::AddStatus() {
  status_ = new StatusAnnouncement(content_);
  status_->setObjectName(objectName().chopped(6) + "Status");
  status_->setWordWrap(true);
  status_->hide();
  column_->addWidget(status_);
  note_ = PlainCaption({}, content_);
  note_->setObjectName(objectName().chopped(6) + "Note");
  note_->setWordWrap(true);
  column_->addWidget(note_);
}

FigureBox* PlanFigureWindow::AddFigure(std::string_view caption, std::string_view name,
                                       QWidget* parent, QLabel*& caption_label) {
  caption_label = PlainCaption(caption, parent);
  auto* box = new FigureBox(caption_label->text(), parent);
  box->setObjectName(ToQString(name));
  caption_label->setBuddy(box);
  return box;
}

void PlanFigureWindow::PlaceChart(QWidget* chart, std::string_view name) {
  if (chart != nullptr) {
    chart->setAccessibleName(ToQString(name));
    chart->setFocusPolicy(Qt::StrongFocus);
    column_->addWidget(chart, 1);
  } else {
    QLabel* missing = PlainCaption(plan::kProjectionChartUnavailable, content_);
    missing->setWordWrap(true);
    column_->addWidget(missing);
  }
}

QTableView* PlanFigureWindow::AddTable(const QStringList& column_captions, int visible_rows) {
  visible_rows_ = visible_rows;
  model_ = new FigureTableModel(column_captions, this);
  table_ = NewReadOnlyTable(*model_, content_, objectName().chopped(6) + "Table",
                            ToQString(words_.table_name), ToQString(words_.table_description));
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  column_->addWidget(table_);
  return table_;
}

void PlanFigureWindow::Finish() {
  CloseByKeyboard(*this);
  // The first field has the keyboard when the window opens.
  inputs_->Input(0)->setFocus(Qt::OtherFocusReason);
  readable_ = PlanSettings().Value(kReadableColoursKey, false).toBool();
  look_ = LookFor(readable_, palette());
  finished_ = true;
}

void PlanFigureWindow::Follow(const plan::PlanSheet* completed, PlanResults results) {
  results_ = results;
  stale_ = completed == nullptr || results != PlanResults::kCurrent;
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

void PlanFigureWindow::Clear() {
  sheet_.reset();
  stale_ = true;
  results_ = PlanResults::kNone;
  shown_ = false;
  model_->SetFigures({}, {});
  ClearFigures();
  Recalculate();
}

void PlanFigureWindow::SetReadableColours(bool readable) {
  readable_ = readable;
  look_ = LookFor(readable_, palette());
  SetColours();
}

void PlanFigureWindow::Showing(bool shown, const QString& failure,
                               std::optional<std::size_t> refused) {
  shown_ = shown_ || shown;
  refused_ = refused;
  if (!failure.isEmpty()) {
    status_->Announce(failure);
  } else {
    status_->hide();
    status_->clear();
  }
  greyed_ = !shown_ || stale_ || !failure.isEmpty();
  const std::string_view note = Note(!failure.isEmpty());
  note_->setText(ToQString(note));
  note_->setVisible(!note.empty());
  SetColours();
  FitTable();
  FitToScreen();
}

std::string_view PlanFigureWindow::Note(bool refused) const {
  // With no figures yet, a reason in the status line is all there is to
  // say: the plan did complete, and nothing is grey.
  if (refused) return shown_ ? words_.refused_note : std::string_view();
  if (!shown_) {
    switch (results_) {
      case PlanResults::kInputsChanged:
        return words_.inputs_changed_note;
      case PlanResults::kCalculationFailed:
        return words_.failed_note;
      case PlanResults::kNone:
      case PlanResults::kCurrent:
        return words_.no_plan_note;
    }
  }
  if (!greyed_) return {};
  return results_ == PlanResults::kInputsChanged ? plan::kInputsChangedGreyedNote
                                                 : plan::kCalculationFailedGreyedNote;
}

QString PlanFigureWindow::WhyGreyed() const {
  return note_->text().isEmpty() ? QString() : note_->text() + '\n';
}

PlanFigureWindow::Colours PlanFigureWindow::PaintFigures(std::span<FigureBox* const> boxes) {
  const QPalette& palette = this->palette();
  const auto drawn = [&](const QColor& text) {
    return DrawnColoursOf({Qt::white, text}, look_, palette);
  };
  const Colours colours{drawn(Qt::black), drawn(kNegativeFigureText)};
  inputs_->SetColours(look_, palette, refused_, status_->text(), colours.negative.text);
  // The reason stands on the window, dark on a dark desktop, not on the
  // boxes' white: its red is the shade that reads there.
  QPalette status_palette = status_->palette();
  status_palette.setColor(
      QPalette::WindowText,
      ShadeThatReadsOn(palette.color(QPalette::Window), colours.negative.text, kTextContrast));
  status_->setPalette(status_palette);
  // Each box says why it is grey or empty: the note, or the refusal the
  // status line says when there is no note.
  const QString why = note_->text().isEmpty() ? status_->text() : note_->text();
  for (FigureBox* box : boxes) {
    box->SetColours(drawn(greyed_ ? kStaleText : Qt::black));
    box->SetStale(greyed_);
    box->SetStaleNote(why);
    box->SetAbsentNote(why);
  }
  // The table stands on the palette's own base, not on the boxes' white.
  const TableColours table = TableColoursOf(look_, palette);
  model_->SetColours(table.text, table.negative, table.greyed);
  SetTableLook(*table_, look_);
  model_->SetGreyed(greyed_);
  // Readers hear why the figures are grey before what they are.
  table_->setAccessibleDescription(WhyGreyed() + ToQString(words_.table_description));
  return colours;
}

void PlanFigureWindow::FitTable() {
  // As wide as its columns (grey figures are in italics, a little wider),
  // as high as its visible rows.
  table_->resizeColumnsToContents();
  const int frame = 2 * table_->frameWidth();
  // The scroll bar's width is counted even while it is hidden, so that it does not take room from
  // the columns when it appears.
  table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() +
                          table_->horizontalHeader()->length() +
                          table_->verticalScrollBar()->sizeHint().width() + frame);
  // With 10 visible rows of 24 pixels the rows get 240 pixels, besides the header and the frame.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           visible_rows_ * table_->verticalHeader()->defaultSectionSize() + frame);
}

void PlanFigureWindow::changeEvent(QEvent* event) {
  // A new palette of the desktop (a theme switched to high contrast and
  // back) reaches the window as a change of its palette.
  if (event->type() == QEvent::PaletteChange && finished_) {
    look_ = LookFor(readable_, palette());
    SetColours();
  }
  QWidget::changeEvent(event);
}

void PlanFigureWindow::FitToScreen() {
  // Grown at once to more figures, as far as the screen lets it.
  content_->layout()->activate();
  const QSize room = RoomBeside(*this, main_window_);
  const QSize before = size();
  resize(before.expandedTo(WantedWithin(*scroll_, *content_, room)).boundedTo(room));
  // A new size can push an edge past the screen though the corner has not moved, so the position
  // is settled again. Before the first placing there is none to keep.
  if (placed_ && size() != before) MoveOnScreen(*this, main_window_, pos());
}

void PlanFigureWindow::OpenBeside(const QWidget& main_window) {
  // The size is passed as a function because it depends on the room, which is given only when the
  // function is called.
  ShowBeside(*this, main_window, placed_,
             [this](const QSize& room) { return WantedWithin(*scroll_, *content_, room); });
}

}  // namespace ui
