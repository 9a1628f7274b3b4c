#pragma once

#include <QColor>
#include <QLabel>
#include <optional>

#include "ui/widgets/sheet_looks.h"
#include "ui/widgets/text_fit.h"

namespace ui {

// A label as the window draws its fields and captions: plain text, a
// background and text colour of its own, and optionally a single border.
// On the sheet, Tab and clicks never give it the keyboard focus (F6 and
// the arrow keys bring it to a result). However long its text, it lays out
// only the part that can show, so a pasted megabyte stays responsive.
//
// A text too wide for the field is never cut silently: it is fitted as
// FitText (ui/text_fit) says, and a field showing only part of its text has
// the whole text as its tooltip. The text itself stays whole.
class BoxLabel : public QLabel {
  Q_OBJECT

 public:
  BoxLabel(bool bordered, Qt::Alignment alignment, QWidget* parent);

  // Fixed colours, the same on any desktop palette, light or dark, as a
  // look of the sheet draws them.
  void SetColours(const DrawnColours& colours);
  // A figure of the plan: screen readers read its accessible name as the
  // caption and its text as the figure, and the keyboard may bring the
  // caret to it (never Tab or a click, which keep to the inputs).
  void SetFigure(bool figure) { figure_ = figure; }
  bool IsFigure() const { return figure_; }
  // A field left from an earlier calculation shows its text greyed, and in
  // italics, so that it is told apart without telling the colours apart.
  void SetStale(bool stale);
  bool Stale() const { return stale_; }

  // How the text is shown now: the font it is drawn in, and whether only
  // its end could be shown.
  struct Fit {
    QFont font;
    QString shown;
    bool cut;
  };
  Fit FitText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The fit with its text laid out: shaped once, for measuring and drawing.
  FittedText FitToWidth() const;

  // The font the text is drawn in: italic while stale.
  QFont DrawnFont() const;

  bool bordered_;
  bool stale_ = false;
  bool figure_ = false;
  std::optional<DrawnColours> colours_;
};

// A long text for a tooltip: broken into lines of a readable length (a
// number has no spaces to wrap at), and cut with 「…」 where it would fill
// the screen.
QString TooltipText(const QString& text);

}  // namespace ui
