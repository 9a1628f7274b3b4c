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

// The page in twips: the header, the sheet's laid-out area, the footer,
// and the notes at the foot when it has any.
QSizeF PageContent(bool noted) {
  return {static_cast<qreal>(kLaidOutArea.width),
          static_cast<qreal>(kHeaderTwips + kLaidOutArea.height + kFooterTwips +
                             (noted ? NotesTwips() : 0))};
}

QPointF BodyOrigin() { return {0, static_cast<qreal>(kHeaderTwips)}; }

// From the page's twips to the page, scaled to fit, at the top of the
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

// The header of every page: the document's name and the date, and the mark
// of a plan whose inputs changed after its calculation.
void PaintHeader(QPainter& painter, const PageFrame& frame) {
  const qreal width = kLaidOutArea.width;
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

// The footer of every page: the unit, and the mark of a plan that is not
// complete.
void PaintFooter(QPainter& painter, const PageFrame& frame) {
  const QRectF footer(0, kHeaderTwips + kLaidOutArea.height, kLaidOutArea.width, kFooterTwips);
  painter.setFont(PageFont(kFieldFont));
  painter.setPen(Qt::black);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, ToQString(plan::kPageFooter));
  if (frame.incomplete) {
    painter.setFont(PageFont(kHeaderFont));
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     ToQString(plan::kIncompletePlanMark));
  }
}

// A note laid out in lines across the page.
std::unique_ptr<QTextLayout> NoteLayout(const QString& note) {
  auto layout = std::make_unique<QTextLayout>(note, PageFont(kNoteFont));
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(kLaidOutArea.width);
    line.setPosition(QPointF(0, y));
    y += NoteLineHeight();
  }
  layout->endLayout();
  return layout;
}

// Draws the notes from first on, in lines from top, as many whole ones as
// fit in lines (one of them kept for the mark that the notes go on when not
// all fit). Returns the first note not drawn.
std::size_t PaintNotes(QPainter& painter, const std::vector<QString>& notes, std::size_t first,
                       qreal top, int lines) {
  painter.setPen(Qt::black);
  int used = 0;
  std::size_t next = first;
  for (; next < notes.size(); ++next) {
    const auto layout = NoteLayout(notes[next]);
    const int needed = layout->lineCount();
    const bool last = next + 1 == notes.size();
    if (used + needed > lines - (last ? 0 : 1) && used > 0) break;
    layout->draw(&painter, QPointF(0, top + used * NoteLineHeight()));
    used += needed;
  }
  if (next < notes.size()) {
    painter.setFont(PageFont(kNoteFont));
    painter.drawText(
        QPointF(0, top + used * NoteLineHeight() + QFontMetricsF(painter.font()).ascent()),
        ToQString(plan::kNotesContinueMark));
  }
  return next;
}

// A page: the header, the body drawn in the sheet's twips, the footer, and
// the foot under it (the notes, on a page that has them: noted).
template <typename Body, typename Foot>
void PaintFramed(QPainter& painter, const QRectF& page, const PageFrame& frame, bool noted,
                 const Body& body, const Foot& foot) {
  painter.save();
  painter.setTransform(ContentTransform(page, noted), true);
  PaintHeader(painter, frame);
  painter.save();
  painter.translate(BodyOrigin());
  body();
  painter.restore();
  PaintFooter(painter, frame);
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

bool FramedPages::Begin() {
  if (!painter_.begin(&device_)) return false;
  const QRect page = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
  area_ = QRectF(0, 0, page.width(), page.height());
  return true;
}

// The painter begins the first page; each later one is asked for.
bool FramedPages::StartPage() { return std::exchange(first_, false) || device_.newPage(); }

bool FramedPages::Add(const PageBody& body) {
  const PageNotes cut = NoteCutFigures(body.boxes, next_note_);
  return Add(body, cut);
}

bool FramedPages::Add(const PageBody& body, const PageNotes& notes) {
  next_note_ += static_cast<int>(notes.notes.size());
  const bool noted = !notes.notes.empty();
  if (!StartPage()) return false;
  std::size_t next = 0;
  PaintFramed(
      painter_, area_, frame_, noted, [&] { PaintBody(painter_, body, notes.marks); },
      [&] {
        if (!noted) return;
        const qreal top = PageContent(false).height() + kNotesGapTwips;
        next = PaintNotes(painter_, notes.notes, 0, top, kNoteLines);
      });
  const PageBody heading = {{},
                            {{QRectF(0, 0, kLaidOutArea.width, kFieldHeight),
                              ToQString(plan::kContinuedNotesHeading), kHeaderFont}}};
  const int lines_on_page =
      static_cast<int>(std::floor((kLaidOutArea.height - kFiguresRowPitch) / NoteLineHeight()));
  while (next < notes.notes.size()) {
    if (!StartPage()) return false;
    PaintFramed(
        painter_, area_, frame_, false,
        [&] {
          PaintBody(painter_, heading, {});
          next = PaintNotes(painter_, notes.notes, next, kFiguresRowPitch, lines_on_page);
        },
        [] {});
  }
  return true;
}

bool FramedPages::End() { return painter_.end(); }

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
