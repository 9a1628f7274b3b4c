#include "ui/outputs/page_frame.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <utility>

#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/page_text.h"
#include "wording/save_failure.h"
#include "wording/text_template.h"

namespace ui {
namespace {

constexpr int kHeaderTwips = 600;
constexpr int kFooterTwips = 480;

// The small print of a page: the notes at its foot.
constexpr FontStyle kNoteFont = {FontFamily::PGothic, 8, false};
// The lines the notes take at the foot of a page that has any; more go on
// on a page of their own.
constexpr int kNoteLines = 6;
constexpr int kNotesGapTwips = 90;

qreal NoteLineHeight() { return QFontMetricsF(PageFont(kNoteFont)).lineSpacing(); }

int NotesTwips() {
  return kNotesGapTwips + static_cast<int>(std::ceil(kNoteLines * NoteLineHeight()));
}

// The sheet's page in twips: the header, the sheet's laid-out area, the
// footer, and the notes at the foot when it has any.
QSizeF PageContent(bool noted) {
  return {static_cast<qreal>(kLaidOutArea.width),
          static_cast<qreal>(kHeaderTwips + kLaidOutArea.height + kFooterTwips +
                             (noted ? NotesTwips() : 0))};
}

QPointF BodyOrigin() { return {0, static_cast<qreal>(kHeaderTwips)}; }

// From the sheet page's twips to the page, scaled to fit, at the top of the
// printable area and centred across it: in portrait the header stays at the
// top of the sheet of paper, not in its middle.
QTransform ContentTransform(const QRectF& page, bool noted) {
  const QSizeF content = PageContent(noted);
  const double scale = std::min(page.width() / content.width(), page.height() / content.height());
  QTransform transform;
  transform.translate(page.center().x(), page.top());
  transform.scale(scale, scale);
  transform.translate(-content.width() / 2, 0);
  return transform;
}

// How a page's twips lie on the page: the transform, the width across it
// and the height of the body between the header and the footer.
struct PageShape {
  QTransform transform;
  qreal width = 0;
  qreal body_height = 0;
};

PageShape SheetShape(const QRectF& page, bool noted) {
  return {ContentTransform(page, noted), static_cast<qreal>(kLaidOutArea.width),
          static_cast<qreal>(kLaidOutArea.height)};
}

// A page at full size, drawn smaller (by fit, at most 1) only for a body
// that does not fit it.
PageShape FullShape(const QRectF& page, qreal pixels_per_twip, qreal fit) {
  const qreal scale = pixels_per_twip * fit;
  QTransform transform;
  transform.translate(page.left(), page.top());
  transform.scale(scale, scale);
  return {transform, page.width() / scale, page.height() / scale - kHeaderTwips - kFooterTwips};
}

// The header of every page: the document's name and the date, and the mark
// of a plan whose inputs changed after its calculation.
void PaintHeader(QPainter& painter, const PageFrame& frame, qreal width) {
  painter.setFont(PageFont(kHeaderFont));
  painter.setPen(Qt::black);
  const QRectF header(0, 0, width, kHeaderTwips);
  const QString date = ToQString(
      plan::PrintDate(frame.printed_on.year(), frame.printed_on.month(), frame.printed_on.day()));
  painter.drawText(header, Qt::AlignRight | Qt::AlignTop, date);
  const qreal name_width =
      width - QFontMetricsF(painter.font()).horizontalAdvance(date) - kHeaderTwips;
  painter.drawText(QRectF(0, 0, name_width, kHeaderTwips), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetricsF(painter.font())
                       .elidedText(frame.name.simplified(), Qt::ElideRight, name_width));
  if (frame.stale) {
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, ToQString(plan::kStalePlanMark));
    painter.setPen(Qt::black);
  }
}

// The footer of every page: the unit (on the sheet's page with what a
// whole figure's point means), the page's number at the right, and the
// mark of a plan that is not complete beside it.
void PaintFooter(QPainter& painter, const PageFrame& frame, const PageShape& shape, bool sheet,
                 const QString& number) {
  const QRectF footer(0, kHeaderTwips + shape.body_height, shape.width, kFooterTwips);
  painter.setFont(PageFont(kFieldFont));
  painter.setPen(Qt::black);
  QString unit = ToQString(plan::kPageFooter);
  if (sheet) unit += QStringLiteral("。") + ToQString(plan::kWholeFigureNote);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, unit);
  painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, number);
  if (frame.incomplete) {
    const qreal number_width = QFontMetricsF(painter.font()).horizontalAdvance(number);
    painter.setFont(PageFont(kHeaderFont));
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(footer.adjusted(0, 0, -number_width - kHeaderTwips, 0),
                     Qt::AlignRight | Qt::AlignBottom, ToQString(plan::kIncompletePlanMark));
  }
}

// A note laid out in lines across width.
std::unique_ptr<QTextLayout> NoteLayout(const QString& note, qreal width) {
  auto layout = std::make_unique<QTextLayout>(note, PageFont(kNoteFont));
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += NoteLineHeight();
  }
  layout->endLayout();
  return layout;
}

// The notes from first on that fit in lines, as many whole ones as fit
// (one line kept for the mark that the notes go on when not all fit); on
// the sheet's page (first_always) the first whatever its length, as that
// page's foot is kept for its notes. Returns the first note that does not
// fit.
std::size_t NotesFitting(const std::vector<QString>& notes, std::size_t first, int lines,
                         qreal width, bool first_always) {
  int used = 0;
  std::size_t next = first;
  for (; next < notes.size(); ++next) {
    const int needed = NoteLayout(notes[next], width)->lineCount();
    const bool last = next + 1 == notes.size();
    if (used + needed > lines - (last ? 0 : 1) && (used > 0 || !first_always)) break;
    used += needed;
  }
  return next;
}

// Draws the notes from first up to next in lines from top across width,
// and the mark that they go on where next is not the last.
void PaintNotes(QPainter& painter, const std::vector<QString>& notes, std::size_t first,
                std::size_t next, qreal top, qreal width) {
  painter.setPen(Qt::black);
  int used = 0;
  for (std::size_t i = first; i < next; ++i) {
    const auto layout = NoteLayout(notes[i], width);
    layout->draw(&painter, QPointF(0, top + used * NoteLineHeight()));
    used += layout->lineCount();
  }
  if (next < notes.size()) {
    painter.setFont(PageFont(kNoteFont));
    painter.drawText(
        QPointF(0, top + used * NoteLineHeight() + QFontMetricsF(painter.font()).ascent()),
        ToQString(plan::kNotesContinueMark));
  }
}

// The lines a page's foot has for notes, from top to the footer.
int FootLines(qreal top, const PageShape& shape) {
  return std::max(
      0, static_cast<int>(std::floor((kHeaderTwips + shape.body_height - top) / NoteLineHeight())));
}

// A page: the header, the body drawn in the page's twips, the footer, and
// the foot under the body (the notes, on a page that has them).
template <typename Body, typename Foot>
void PaintFramed(QPainter& painter, const PageShape& shape, const PageFrame& frame, bool sheet,
                 const QString& number, const Body& body, const Foot& foot) {
  painter.save();
  painter.setTransform(shape.transform, true);
  PaintHeader(painter, frame, shape.width);
  painter.save();
  painter.translate(BodyOrigin());
  body();
  painter.restore();
  PaintFooter(painter, frame, shape, sheet, number);
  foot();
  painter.restore();
}

}  // namespace

PageNotes NoteCutFigures(const std::vector<PageBox>& boxes, int first) {
  PageNotes cut;
  for (const PageBox& box : boxes) {
    if (!Cut(box)) {
      cut.marks.emplace_back();
      continue;
    }
    const int number = first + static_cast<int>(cut.notes.size());
    cut.marks.push_back(ToQString(plan::CutFigureMark(number)));
    cut.notes.push_back(ToQString(plan::CutFigureNote(number, box.caption, ToUtf8(box.text))));
  }
  return cut;
}

QTransform BodyTransform(const QRectF& page, bool noted) {
  QTransform body;
  body.translate(BodyOrigin().x(), BodyOrigin().y());
  return body * ContentTransform(page, noted);
}

FramedPages::FramedPages(QPagedPaintDevice& device, PageFrame frame)
    : device_(device), frame_(std::move(frame)) {}

namespace {

// A twip is a twentieth of a point.
qreal PixelsPerTwip(const QPagedPaintDevice& device) {
  return device.logicalDpiX() / 72.0 / kTwipsPerPoint;
}

}  // namespace

bool FramedPages::Begin() {
  if (!painter_.begin(&device_)) return false;
  const QRect page = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
  area_ = QRectF(0, 0, page.width(), page.height());
  const PageShape full = FullShape(area_, PixelsPerTwip(device_), 1);
  room_ = {static_cast<int>(std::floor(full.width)),
           static_cast<int>(std::floor(full.body_height))};
  return true;
}

void FramedPages::Queue(const PageBody& body, const PageNotes& notes, bool sheet) {
  next_note_ += static_cast<int>(notes.notes.size());
  pages_.push_back({body, notes, sheet});
}

void FramedPages::AddSheet(const PageBody& body) {
  Queue(body, NoteCutFigures(body.boxes, next_note_), true);
}

void FramedPages::Add(const PageBody& body) {
  Queue(body, NoteCutFigures(body.boxes, next_note_), false);
}

void FramedPages::Add(const PageBody& body, const PageNotes& notes) { Queue(body, notes, false); }

bool FramedPages::End() {
  // Each page as it is drawn: its body's page, or one of the notes it had
  // no room for (from first to next).
  struct Drawn {
    const Page* page;
    PageShape shape;
    bool continued;
    std::size_t first;
    std::size_t next;
    qreal notes_top;
    int lines;
  };
  const qreal pixels_per_twip = PixelsPerTwip(device_);
  std::vector<Drawn> drawn;
  for (const Page& page : pages_) {
    const std::vector<QString>& notes = page.notes.notes;
    const bool noted = !notes.empty();
    PageShape shape;
    qreal notes_top = 0;
    int lines = 0;
    if (page.sheet) {
      shape = SheetShape(area_, noted);
      notes_top = PageContent(false).height() + kNotesGapTwips;
      lines = kNoteLines;
    } else {
      const qreal bottom = std::max(1, BodyBottom(page.body, room_));
      const qreal fit =
          std::min({1.0, room_.width / static_cast<qreal>(page.body.width), room_.height / bottom});
      shape = FullShape(area_, pixels_per_twip, fit);
      notes_top = kHeaderTwips + bottom + kNotesGapTwips;
      lines = FootLines(notes_top, shape);
    }
    std::size_t next = noted ? NotesFitting(notes, 0, lines, shape.width, page.sheet) : 0;
    drawn.push_back({&page, shape, false, 0, next, notes_top, lines});
    const PageShape full = FullShape(area_, pixels_per_twip, 1);
    const qreal continued_top = kHeaderTwips + kFiguresRowPitch;
    while (next < notes.size()) {
      const std::size_t first = next;
      next = NotesFitting(notes, first, FootLines(continued_top, full), full.width, false);
      // A note longer than a whole page still takes one.
      if (next == first) ++next;
      drawn.push_back({&page, full, true, first, next, continued_top, 1});
    }
  }
  bool every_page = true;
  const int count = static_cast<int>(drawn.size());
  for (int i = 0; i < count && every_page; ++i) {
    const Drawn& at = drawn[static_cast<std::size_t>(i)];
    if (i > 0 && !device_.newPage()) {
      every_page = false;
      break;
    }
    const QString number = ToQString(plan::PageNumber(i + 1, count));
    const std::vector<QString>& notes = at.page->notes.notes;
    const auto foot = [&] {
      if (at.lines > 0 && (at.first < at.next || at.next < notes.size()))
        PaintNotes(painter_, notes, at.first, at.next, at.notes_top, at.shape.width);
    };
    if (!at.continued) {
      PaintFramed(
          painter_, at.shape, frame_, at.page->sheet, number,
          [&] { PaintBody(painter_, at.page->body, at.page->notes.marks); }, foot);
      continue;
    }
    const PageBody heading = {{},
                              {{QRectF(0, 0, at.shape.width, kFieldHeight),
                                ToQString(plan::kContinuedNotesHeading), kHeaderFont}}};
    PaintFramed(
        painter_, at.shape, frame_, false, number, [&] { PaintBody(painter_, heading, {}); }, foot);
  }
  return painter_.end() && every_page;
}

QString SavePdfAtomically(const QString& path, const QString& title, const QPageLayout& layout,
                          const PrintPages& print) {
  const std::string shown_name = ToFileSystemPath(path);
  // The whole PDF in memory first: the file is then written by one checked
  // writer that catches a short or failed write, which a PDF writer
  // streaming into a file does not report.
  QBuffer pdf_bytes;
  pdf_bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&pdf_bytes);
    pdf.setTitle(title);
    pdf.setCreator(project::kProgramName);
    pdf.setPageLayout(layout);
    if (!print(pdf)) {
      return ToQString(plan::SaveFailureDetails(shown_name, plan::kPdfNotMadeReason));
    }
  }
  const QByteArray& bytes = pdf_bytes.data();
  if (const auto failure = plan::WriteFileAtomically(
          shown_name,
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    return ToQString(plan::WriteFailureDetails(shown_name, *failure));
  }
  return {};
}

QString PrintPagesTo(const PrintTarget& target, const QString& title, const PrintPages& print) {
  if (!target.pdf_file.isEmpty())
    return SavePdfAtomically(target.pdf_file, title, target.layout, print);
  if (print(target.device)) return {};
  return ToQString(plan::AsSentence(plan::kPrinterFailedReason));
}

}  // namespace ui
