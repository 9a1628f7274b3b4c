#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/form_layout.h"

class QPainter;

namespace ui {

// The parts every printed page is made of, in the sheet's twips: boxes drawn
// as the sheet's own controls of their kind, lines of the page's own words,
// and, for a page that shows a drawing, the drawing.

inline constexpr double kTwipsPerPoint = 20;

// A font whose size is given in twips, the page's unit.
QFont PageFont(const FontStyle& style);

// The page's headings, as its header is set.
inline constexpr FontStyle kHeaderFont = {FontFamily::PGothic, 11.25, true};
// The small print: the explanations of the figures.
inline constexpr FontStyle kExplanationFont = {FontFamily::PGothic, 8, false};
// From one heading or row of boxes to the next.
inline constexpr int kFiguresRowPitch = 480;

// A box of a page and what it shows, drawn as the sheet's controls of its
// kind. A figure that does not fit is cut as the window cuts it; its note
// names it by its caption (none for the page's own words, never noted).
struct PageBox {
  SheetControl control;
  QString text;
  bool stale = false;
  std::string caption = {};
};

// A box of a figures page, a field high, drawn as the sheet's own controls
// of its kind; a result field black on white unless told another colour.
PageBox FigureBox(ControlKind kind, int left, int top, int width, const QString& text,
                  bool stale = false, const QColor& text_colour = Qt::black,
                  std::string caption = {});

// Whether the box's figure is cut to fit and so needs its note.
bool Cut(const PageBox& box);
// Whether the box's text fits it on one line without being cut.
bool FitsBox(const PageBox& box);

// A line of the page's own words (a heading, an explanation), left-aligned
// in its place and fitted as a box's text is; a wrapped one runs on over
// the lines of its place instead.
struct PageLine {
  QRectF place;
  QString text;
  FontStyle font;
  bool wrapped = false;
};

// What a page shows between its header and its footer, in the sheet's
// twips: boxes, lines of text, and a drawing painted after them; laid out
// across width (the sheet's, unless laid out for the page it goes on).
struct PageBody {
  std::vector<PageBox> boxes;
  std::vector<PageLine> lines;
  std::function<void(QPainter&)> drawing = {};
  int width = kLaidOutArea.width;
};

// The room a page after the sheet's gives its body, in twips of a page
// printed at full size (a point of type a point on paper): the printable
// area less the header and the footer.
struct PageRoom {
  int width = kLaidOutArea.width;
  int height = kLaidOutArea.height;
};

// The lowest a body's boxes and lines reach, in twips from its top; the
// whole of room for a body with a drawing, which fills what it is given.
int BodyBottom(const PageBody& body, const PageRoom& room);

// The pages after the figures: rows of boxes a pitch apart, blocks of rows
// a gap apart, a box beside the next a gap apart.
inline constexpr int kBoxRowPitch = 450;
inline constexpr int kBlockGap = 150;
inline constexpr int kBoxGap = 60;

// A heading at top across the body, and a reason or a sentence wrapped
// over the lines under it; top moves on below it.
void AddHeading(PageBody& body, int& top, const QString& text);
void AddReason(PageBody& body, int& top, const QString& reason);

// A page of a chart: its heading, and the chart painted in the whole of the
// room below it.
PageBody ChartPageBody(const QString& heading, const PageRoom& room,
                       std::function<void(QPainter&, const QRectF&)> paint);

// A box of a table drawn smaller than the sheet's fields: its place, its
// font and its text; a result figure black on white, red when negative
// (its minus sign kept), greyed when stale.
PageBox TableBox(ControlKind kind, const QRect& place, const FontStyle& font, const QString& text,
                 bool stale = false, std::string caption = {});

// Draws the body, each box with its note's mark (marks[i] for boxes[i];
// empty or missing for none).
void PaintBody(QPainter& painter, const PageBody& body, const std::vector<QString>& marks);

}  // namespace ui
