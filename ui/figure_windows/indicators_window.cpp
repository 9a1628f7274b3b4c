/*
 * Builds a scrolling window of single figures above a stress table once, in the constructor, and
 * afterwards changes only texts, colours and size. Updates run through Follow(), which settles the
 * greyed state, writes new texts if it got any, recolours and then grows the window; Clear()
 * empties the boxes and ends in the same path. The order matters, since SetColours() reads both
 * greyed_ and the texts already in the stress boxes.
 */
#include "ui/figure_windows/indicators_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/widgets/accessible_roles.h"
#include "ui/widgets/beside_window.h"
#include "ui/widgets/figure_box.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/secondary_window.h"
#include "ui/widgets/text_conversion.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/plan_figures.h"

namespace ui {
namespace {

QLabel* Caption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  // By default a label guesses whether its text is rich text; this keeps any markup characters in
  // a caption literal.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Heading(std::string_view text, QWidget* parent) {
  QLabel* heading = Caption(text, parent);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  return heading;
}

QStringList Captions(auto values, auto caption) {
  QStringList captions;
  for (const int value : values) captions.append(ToQString(caption(value)));
  return captions;
}

// Named as plan-calc prints the cell: "Stress(90,1)".
QString StressKey(const plan::StressCell& cell) {
  return QString("Stress(%1,%2)").arg(cell.occupancy).arg(cell.rate_rise);
}

}  // namespace

// main_window is dereferenced, so it must not be null. It is also the parent that deletes this
// window, and Qt::Window keeps the window a separate one despite that parent.
IndicatorsWindow::IndicatorsWindow(QWidget* main_window)
    : QWidget(main_window, Qt::Window), main_window_(*main_window) {
  ReadAsWindow(*this);
  setObjectName("IndicatorsWindow");
  setWindowTitle(ToQString(plan::kIndicatorsTitle));
  setFont(JapaneseFont(kFieldFont));
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  // Tab goes straight to the figures, without a stop on the scroll area itself.
  scroll_->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(scroll_);
  content_ = new QWidget(scroll_);
  auto* grid = new QGridLayout(content_);
  int row = 0;
  grid->addWidget(Heading(plan::kIndicatorsTitle, content_), row++, 0, 1, 3);
  // values_[i] belongs to kIndicators[i]; Follow() relies on this shared index to match texts and
  // explanations to boxes.
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    QLabel* caption = Caption(plan::IndicatorCaption(indicator), content_);
    values_[i] = new FigureBox(caption->text(), content_);
    values_[i]->setObjectName(ToQString(plan::IndicatorKey(indicator)));
    caption->setBuddy(values_[i]);
    grid->addWidget(caption, row, 0);
    grid->addWidget(values_[i], row, 1);
    grid->addWidget(Caption(plan::IndicatorUnit(indicator), content_), row, 2);
    ++row;
  }
  QLabel* stress_heading = Heading(plan::kStressTableTitle, content_);
  const QString stress_explanation = ToQString(plan::kStressTableExplanation);
  stress_heading->setToolTip(ShownLiterally(stress_explanation));
  stress_heading->setAccessibleDescription(stress_explanation);
  grid->addWidget(stress_heading, row++, 0, 1, 3);
  stress_ =
      new FigureTable(Captions(plan::kStressOccupancies, plan::StressOccupancyCaption),
                      Captions(plan::kStressRateRises, plan::StressRateRiseCaption), content_);
  stress_->setAccessibleName(stress_heading->text());
  stress_->setAccessibleDescription(stress_explanation);
  for (int r = 0; r < stress_->Rows(); ++r) {
    for (int c = 0; c < stress_->Columns(); ++c) {
      // Rows run over the occupancies and columns over the rate rises. Only these two values are
      // filled in, which is all StressKey() reads; the figures themselves come with Follow().
      const plan::StressCell cell{plan::kStressOccupancies[static_cast<std::size_t>(r)],
                                  plan::kStressRateRises[static_cast<std::size_t>(c)],
                                  {},
                                  {},
                                  {}};
      FigureBox* box = stress_->Cell(r, c);
      box->setObjectName(StressKey(cell));
      box->setAccessibleName(ToQString(plan::StressCellName(cell)));
    }
  }
  grid->addWidget(stress_, row++, 0, 1, 3);
  note_ = Caption(plan::kFiguresGreyedNote, content_);
  note_->setObjectName("IndicatorsNote");
  // This must come after the boxes are made, as it reaches only those that exist. They keep the
  // greyed note that note_ holds now, even when Follow() later gives the label its other text.
  for (FigureBox* box : content_->findChildren<FigureBox*>()) box->SetStaleNote(note_->text());
  note_->setWordWrap(true);
  grid->addWidget(note_, row++, 0, 1, 3);
  // row is now one past the last used row, so this empty row takes the spare height and the
  // figures stay together at the top.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(2, 1);
  scroll_->setWidget(content_);
  CloseByKeyboard(*this);
  // The first figure has the keyboard when the window opens; whatever
  // takes it later is scrolled into view.
  values_.front()->setFocus(Qt::OtherFocusReason);
  // The signal reports focus changes in the whole application, so widgets outside content_ are
  // ignored, as is a null one when focus leaves. With this as the context, the connection ends
  // with the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && content_->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
  });
  Follow(std::nullopt, true);
}

void IndicatorsWindow::Follow(const std::optional<plan::PlanFigures>& figures, bool stale) {
  // Without new figures the window is grey whatever stale says: Follow(std::nullopt, false) after
  // a completed plan keeps the old texts and greys them.
  greyed_ = !figures || stale;
  // Once true this stays true through later calls without figures; only Clear() sets it back.
  shown_ = shown_ || figures.has_value();
  // Grey figures are said to be the last ones; before any there are none.
  note_->setText(ToQString(shown_ ? plan::kFiguresGreyedNote : plan::kIndicatorsNoPlanNote));
  note_->setVisible(greyed_);
  if (figures) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      const std::optional<std::string>& text = figures->indicator_texts[i];
      std::string explanation(plan::IndicatorExplanation(plan::kIndicators[i]));
      // A figure without a value still gets a shown text from ShownFigure(), and its explanation
      // is extended to say that there is no value.
      if (!text) explanation.append(plan::kNoValueExplanation);
      values_[i]->SetFigureText(ToQString(plan::ShownFigure(text)), ToQString(explanation));
    }
    for (std::size_t i = 0; i < figures->stress_cells.size(); ++i) {
      const plan::StressCell& cell = figures->stress_cells[i];
      const int index = static_cast<int>(i);
      // The cells come as one list, row after row. With three columns, for example, cell 4 would
      // go to row 1, column 1, both counted from 0.
      if (FigureBox* box = stress_->Cell(index / stress_->Columns(), index % stress_->Columns())) {
        box->SetFigureText(ToQString(plan::ShownFigure(cell.text)),
                           ToQString(plan::StressCellExplanation(cell)));
      }
    }
  }
  SetColours();
  // Grown at once to longer figures, as far as the screen lets it.
  content_->layout()->activate();
  const QSize room = RoomBeside(*this, main_window_);
  const QSize before = size();
  // The window grows but does not shrink to shorter figures, and the room has the last word: from
  // 400x300, wanting 500x250 in a room of 450x600, it becomes 450x300.
  resize(before.expandedTo(WantedWithin(*scroll_, *content_, room)).boundedTo(room));
  // A window whose size did not change stays where the user put it.
  if (placed_ && size() != before) MoveOnScreen(*this, main_window_, pos());
}

void IndicatorsWindow::Clear() {
  // Follow() leaves the texts alone when it gets no figures, so they are emptied here.
  for (FigureBox* box : values_) box->SetFigureText({}, {});
  for (int r = 0; r < stress_->Rows(); ++r) {
    for (int c = 0; c < stress_->Columns(); ++c) stress_->Cell(r, c)->SetFigureText({}, {});
  }
  // Reset before Follow(), which would otherwise keep the old true and show the note about greyed
  // figures instead of the one for no plan.
  shown_ = false;
  Follow(std::nullopt, true);
}

void IndicatorsWindow::SetColours() {
  const QColor black(Qt::black);
  for (FigureBox* box : values_) {
    // These figures are black or grey only; red for negatives is kept to the stress table.
    box->SetColours(
        DrawnColoursOf({Qt::white, greyed_ ? kStaleText : black}, SheetLook::Default, palette()));
    box->SetStale(greyed_);
  }
  for (int r = 0; r < stress_->Rows(); ++r) {
    for (int c = 0; c < stress_->Columns(); ++c) {
      FigureBox* box = stress_->Cell(r, c);
      const bool negative = box->text().startsWith('-');
      // Grey comes before red: "-1.2" is red while current and grey when stale, its minus sign
      // still showing. An empty box counts as not negative.
      const QColor text = greyed_ ? kStaleText : negative ? kNegativeFigureText : black;
      box->SetColours(DrawnColoursOf({Qt::white, text}, SheetLook::Default, palette()));
      box->SetStale(greyed_);
    }
  }
}

void IndicatorsWindow::OpenBeside(const QWidget& main_window) {
  // The size is passed as a function because it depends on the room, which is known only when
  // ShowBeside() calls it.
  ShowBeside(*this, main_window, placed_,
             [this](const QSize& room) { return WantedWithin(*scroll_, *content_, room); });
}

}  // namespace ui
