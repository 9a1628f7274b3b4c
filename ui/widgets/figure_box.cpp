/*
 * Shows figures in boxes that explain themselves, alone or in a table. A box keeps its figure as
 * the label's text and builds its description and tooltip from that text and the stored
 * explanation when asked. The table keeps its boxes row by row and turns a place into an index and
 * back. Focus events of the boxes and keys they leave unhandled come to the table, which moves the
 * focus and the single Tab stop.
 */
#include "ui/widgets/figure_box.h"

#include <QAccessible>
#include <QEvent>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <algorithm>

#include "ui/widgets/plain_text.h"
#include "ui/widgets/text_conversion.h"
#include "wording/indicator_captions.h"

namespace ui {
namespace {

// A box is at least this wide, and grows with a longer figure up to the
// widest; a figure wider still is cut. Beyond this many characters a figure
// is wider than the widest box in any font, so no more are measured.
constexpr int kFigureWidth = 120;
constexpr int kWidestFigure = 240;
constexpr qsizetype kMostMeasuredCharacters = 80;

// Room inside the border for the focus ring (ui/box_label), clear of the
// figure.
constexpr QMargins kFigureMargins(5, 3, 5, 3);

}  // namespace

FigureBox::FigureBox(const QString& caption, QWidget* parent)
    : BoxLabel(true, Qt::AlignRight, parent) {
  setContentsMargins(kFigureMargins);
  SetFigure(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(caption);
  SetColours(DrawnColoursOf({Qt::white, Qt::black}, SheetLook::Default, palette()));
}

// The explanation is stored even when the figure stays the same; only a changed figure costs a new
// layout and a notice to screen readers.
void FigureBox::SetFigureText(const QString& figure, const QString& explanation) {
  const QString before = text();
  explanation_ = explanation;
  setAccessibleDescription(explanation);
  if (figure == before) return;
  setText(figure);
  updateGeometry();
  if (QAccessible::isActive()) {
    // The notice needs the old text as well as the new, so it was read before setText replaced it.
    QAccessibleTextUpdateEvent changed(this, 0, before, figure);
    QAccessible::updateAccessibility(&changed);
  }
}

QString FigureBox::Description() const {
  const QString meaning =
      FitText().cut ? ToQString(plan::WithWholeFigure(ToUtf8(explanation_), ToUtf8(text())))
                    : explanation_;
  // An empty box gives the absent note even when it is stale as well. The reason comes first, on a
  // line of its own when a meaning follows.
  const QString why = text().isEmpty() ? absent_note_ : Stale() ? stale_note_ : QString();
  if (why.isEmpty()) return meaning;
  return meaning.isEmpty() ? why : why + '\n' + meaning;
}

QString FigureBox::Tooltip() const {
  if (!FitText().cut) return explanation_;
  return ToQString(plan::WithWholeFigure(ToUtf8(explanation_), ToUtf8(TooltipText(text()))));
}

QSize FigureBox::sizeHint() const {
  const QMargins margins = contentsMargins();
  const int figure = fontMetrics().horizontalAdvance(text().left(kMostMeasuredCharacters));
  // With margins of 5 on both sides, a figure 60 wide gives 70, raised to 120; one of 150 gives
  // 160; one of 300 gives 310, held at 240.
  const int width =
      std::clamp(figure + margins.left() + margins.right(), kFigureWidth, kWidestFigure);
  return {width, fontMetrics().height() + margins.top() + margins.bottom()};
}

// The same as the hint, so that a layout does not squeeze the box below the width its figure asks
// for.
QSize FigureBox::minimumSizeHint() const { return sizeHint(); }

bool FigureBox::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return BoxLabel::event(event);
  // Composed on each request, so it fits the box's present width and whether the figure is cut in
  // it now.
  const QString tooltip = Tooltip();
  if (tooltip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ShownLiterally(tooltip), this);
  }
  return true;
}

FigureTable::FigureTable(const QStringList& row_captions, const QStringList& column_captions,
                         QWidget* parent)
    : QWidget(parent) {
  // Row 0 and column 0 of the grid hold the captions, so each cell stands one further along both
  // ways.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto header = [this](const QString& caption, Qt::Alignment alignment) {
    auto* label = new QLabel(caption, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
  };
  for (int column = 0; column < column_captions.size(); ++column) {
    column_headers_.push_back(header(column_captions[column], Qt::AlignHCenter));
    grid->addWidget(column_headers_.back(), 0, column + 1);
  }
  for (int row = 0; row < row_captions.size(); ++row) {
    row_headers_.push_back(header(row_captions[row], Qt::AlignLeft));
    grid->addWidget(row_headers_.back(), row + 1, 0);
    for (int column = 0; column < column_captions.size(); ++column) {
      auto* cell = new FigureBox(QString(), this);
      // Lets eventFilter see the cell receive the focus.
      cell->installEventFilter(this);
      grid->addWidget(cell, row + 1, column + 1);
      cells_.push_back(cell);
    }
  }
  // Each box starts as a Tab stop of its own; this leaves only the first.
  if (!cells_.empty()) MakeTabStop(cells_.front());
}

// Null outside the table, which keyPressEvent relies on at the edges. With 3 columns, row 2 and
// column 1 is index 7.
FigureBox* FigureTable::Cell(int row, int column) const {
  if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) return nullptr;
  return cells_[static_cast<std::size_t>(row * Columns() + column)];
}

// x is the column and y the row: with 3 columns, index 7 gives {1, 2}.
QPoint FigureTable::PlaceOf(const QWidget* cell) const {
  const auto found = std::find(cells_.begin(), cells_.end(), cell);
  if (found == cells_.end()) return {-1, -1};
  const int index = static_cast<int>(found - cells_.begin());
  return {index % Columns(), index / Columns()};
}

bool FigureTable::eventFilter(QObject* watched, QEvent* event) {
  // A cell reached by a click or an arrow is the one Tab comes back to.
  if (event->type() == QEvent::FocusIn) MakeTabStop(static_cast<FigureBox*>(watched));
  return QWidget::eventFilter(watched, event);
}

void FigureTable::MakeTabStop(FigureBox* cell) {
  for (FigureBox* each : cells_)
    each->setFocusPolicy(each == cell ? Qt::StrongFocus : Qt::ClickFocus);
}

void FigureTable::keyPressEvent(QKeyEvent* event) {
  const QPoint at = PlaceOf(focusWidget());
  int row = at.y();
  int column = at.x();
  switch (event->key()) {
    case Qt::Key_Left:
      --column;
      break;
    case Qt::Key_Right:
      ++column;
      break;
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Home:
      column = 0;
      if (event->modifiers() & Qt::ControlModifier) row = 0;
      break;
    case Qt::Key_End:
      column = Columns() - 1;
      if (event->modifiers() & Qt::ControlModifier) row = Rows() - 1;
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  // The focus is on none of the cells, so the row and column worked out from -1 are dropped.
  if (at.x() < 0) return QWidget::keyPressEvent(event);
  // At an edge the focus stays where it is.
  if (FigureBox* next = Cell(row, column)) next->setFocus(Qt::OtherFocusReason);
  event->accept();
}

}  // namespace ui
