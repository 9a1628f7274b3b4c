/*
 * Builds a grid of indicator rows and a stress table, then refills the same boxes whenever the
 * plan's figures change. The constructor creates the boxes once; Follow writes texts and
 * explanations into them, or leaves the old texts and greys them when there are no figures. Clear
 * and the constructor both end in that greyed state. Boxes and figures are paired by position
 * alone, so the order in which the boxes are created must agree with the order of the figures.
 */
#include "indicators_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "form_layout.h"
#include "japanese_fonts.h"
#include "plain_text.h"
#include "text_conversion.h"
#include "wording/indicator_captions.h"

namespace ui {
namespace {

constexpr int kFigureWidth = 120;

QLabel* Caption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  // Without this, QLabel guesses the format and could take a text that looks like markup as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A figure's box: white and bordered like a result of the sheet, in fixed
// colours, so that a dark desktop palette keeps it readable.
QLabel* FigureBox(const QString& object_name, const QString& name, QWidget* parent) {
  auto* box = new QLabel(parent);
  box->setObjectName(object_name);
  box->setTextFormat(Qt::PlainText);
  box->setFrameShape(QFrame::Box);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The white set by Colour is the Window role, which a child label paints only when it fills its
  // own background.
  box->setAutoFillBackground(true);
  box->setMinimumWidth(kFigureWidth);
  box->setAccessibleName(name);
  return box;
}

// A tooltip has no plain-text setting as a label has, so its text goes through ShownLiterally; the
// description for screen readers is given unchanged.
void Explain(QLabel* box, const std::string& explanation) {
  box->setToolTip(ShownLiterally(ToQString(explanation)));
  box->setAccessibleDescription(ToQString(explanation));
}

void Colour(QLabel* box, const QColor& text) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, text);
  box->setPalette(palette);
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still destroys it. The
// boxes and the note must exist before the closing call of Follow, which uses them.
IndicatorsWindow::IndicatorsWindow(QWidget* main_window) : QWidget(main_window, Qt::Window) {
  setObjectName("IndicatorsWindow");
  setWindowTitle(ToQString(plan::kIndicatorsTitle));
  setFont(JapaneseFont(kFieldFont));
  auto* grid = new QGridLayout(this);
  int row = 0;
  QFont heading_font = font();
  heading_font.setBold(true);
  QLabel* heading = Caption(plan::kIndicatorsTitle, this);
  heading->setFont(heading_font);
  grid->addWidget(heading, row++, 0, 1, 5);
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    const std::string_view caption = plan::IndicatorCaption(indicator);
    grid->addWidget(Caption(caption, this), row, 0);
    values_[i] = FigureBox(ToQString(plan::IndicatorKey(indicator)), ToQString(caption), this);
    grid->addWidget(values_[i], row, 1);
    grid->addWidget(Caption(plan::IndicatorUnit(indicator), this), row, 2);
    ++row;
  }
  QLabel* stress_heading = Caption(plan::kStressTableTitle, this);
  stress_heading->setFont(heading_font);
  stress_heading->setToolTip(ShownLiterally(ToQString(plan::kStressTableExplanation)));
  grid->addWidget(stress_heading, row++, 0, 1, 5);
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    QLabel* rise = Caption(plan::StressRateRiseCaption(plan::kStressRateRises[column]), this);
    rise->setAlignment(Qt::AlignCenter);
    grid->addWidget(rise, row, static_cast<int>(column) + 1);
  }
  ++row;
  for (const int occupancy : plan::kStressOccupancies) {
    grid->addWidget(Caption(plan::StressOccupancyCaption(occupancy), this), row, 0);
    for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
      const plan::StressCell cell{occupancy, plan::kStressRateRises[column], {}, {}, {}};
      // Named as plan-calc prints the cell: "Stress(90,1)".
      QLabel* box = FigureBox(QString("Stress(%1,%2)").arg(cell.occupancy).arg(cell.rate_rise),
                              ToQString(plan::StressCellName(cell)), this);
      grid->addWidget(box, row, static_cast<int>(column) + 1);
      // Stored row by row, so a cell's position is its row times the number of rate rises plus its
      // column; with three rises, the first cell of the second row would be 3.
      stress_cells_.push_back(box);
    }
    ++row;
  }
  note_ = Caption(plan::kFiguresGreyedNote, this);
  note_->setWordWrap(true);
  grid->addWidget(note_, row, 0, 1, 5);
  Follow(std::nullopt);
}

void IndicatorsWindow::Follow(const std::optional<plan::PlanFigures>& figures) {
  greyed_ = !figures.has_value();
  note_->setVisible(greyed_);
  if (figures) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      const std::string& text = figures->indicator_texts[i];
      values_[i]->setText(ToQString(text));
      std::string explanation(plan::IndicatorExplanation(plan::kIndicators[i]));
      if (text == plan::kNoValueText) explanation.append(plan::kNoValueExplanation);
      Explain(values_[i], explanation);
    }
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (std::size_t i = 0; i < stress_cells_.size() && i < figures->stress_cells.size(); ++i) {
      const plan::StressCell& cell = figures->stress_cells[i];
      stress_cells_[i]->setText(ToQString(cell.text));
      Explain(stress_cells_[i], plan::StressCellExplanation(cell));
    }
  }
  // Comes after the texts are set, since the colour of a stress cell depends on the first
  // character of its text.
  SetColours();
  // Grown at once to a longer text, which a box never cuts.
  layout()->activate();
  // Only grows, each side by itself: a window of 500 by 400 with a hint of 520 by 380 becomes 520
  // by 400.
  resize(size().expandedTo(sizeHint()));
}

void IndicatorsWindow::Clear() {
  for (QLabel* box : values_) box->clear();
  for (QLabel* box : stress_cells_) box->clear();
  Follow(std::nullopt);
}

// Grey takes precedence over red, so a stale negative cell is told apart only by its minus sign.
void IndicatorsWindow::SetColours() {
  for (QLabel* box : values_) Colour(box, greyed_ ? kStaleText : QColor(Qt::black));
  for (QLabel* box : stress_cells_) {
    const bool negative = box->text().startsWith('-');
    Colour(box, greyed_ ? kStaleText : negative ? kNegativeFigureText : QColor(Qt::black));
  }
}

// The place is worked out on the first opening only; later calls leave the window where the user
// has moved it.
void IndicatorsWindow::OpenBeside(const QWidget& main_window) {
  if (!placed_) {
    // Gives the window its real size before it is first shown, as the test against the screen's
    // edge needs the width.
    adjustSize();
    const QRect frame = main_window.frameGeometry();
    QPoint place(frame.right() + 1, frame.top());
    if (const QScreen* screen = main_window.screen()) {
      const QRect room = screen->availableGeometry();
      // With a room from 0 to 1919 and a width of 400, a start at 1600 would end at 2000, so the
      // window moves to 1519. One wider than the room starts at its left edge.
      if (place.x() + width() > room.right()) {
        place.setX(std::max(room.left(), room.right() - width()));
      }
      place.setY(std::max(place.y(), room.top()));
    }
    move(place);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace ui
