#include "ui/plan_page.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "ui/estate_page.h"
#include "ui/form_layout.h"
#include "ui/page_body.h"
#include "ui/projection_page.h"
#include "ui/text_conversion.h"
#include "ui/text_fit.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/plan_figures.h"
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

QPointF SheetOrigin() { return {0, static_cast<qreal>(kHeaderTwips)}; }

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

QString PageText(const SheetControl& control, const plan::PlanSheet& sheet) {
  switch (control.kind) {
    case ControlKind::InputField:
      return ToQString(sheet.InputText(control.index));
    case ControlKind::ResultField:
      return ToQString(sheet.ResultText(control.index));
    case ControlKind::Caption:
    case ControlKind::UnitCaption:
    case ControlKind::Note:
    case ControlKind::Swatch:
    case ControlKind::Line:
    case ControlKind::Button:
      return ToQString(FixedText(control));
  }
  return {};
}

// The sheet's controls that the page shows, the stale results greyed; a
// field's note names it by its caption in the window.
std::vector<PageBox> SheetBoxes(std::span<const SheetControl> controls,
                                const plan::PlanSheet& sheet,
                                const std::bitset<plan::kResultFieldCount + 1>& stale_results) {
  std::vector<PageBox> boxes;
  for (const SheetControl& control : controls) {
    if (!control.on_page) continue;
    PageBox box{control, PageText(control, sheet)};
    if (control.kind == ControlKind::ResultField) {
      box.stale = stale_results.test(static_cast<std::size_t>(control.index));
      box.caption = plan::FieldCaption({plan::FieldArray::Lbl, control.index});
    } else if (control.kind == ControlKind::InputField) {
      box.caption = plan::FieldCaption({plan::FieldArray::Text1, control.index});
    }
    boxes.push_back(std::move(box));
  }
  return boxes;
}

// The figures of a page that are cut, numbered from first in the order of
// the page's boxes: each box's mark (empty where nothing is cut) and the
// notes in their order.
struct CutFigures {
  std::vector<QString> marks;
  std::vector<QString> notes;
};

CutFigures NoteCutFigures(const std::vector<PageBox>& boxes, int first) {
  CutFigures cut;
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

}  // namespace

void PaintSheet(QPainter& painter, std::span<const SheetControl> controls,
                const plan::PlanSheet& sheet,
                const std::bitset<plan::kResultFieldCount + 1>& stale_results) {
  PaintBody(painter, {SheetBoxes(controls, sheet, stale_results), {}}, {});
}

QTransform SheetTransform(const QRectF& page, bool noted) {
  QTransform sheet;
  sheet.translate(SheetOrigin().x(), SheetOrigin().y());
  return sheet * ContentTransform(page, noted);
}

QPageLayout DefaultPlanPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

namespace {

// The header of every page: the plan's name and the date, and the mark of
// a plan whose inputs changed after its calculation.
void PaintHeader(QPainter& painter, const PageDetails& details) {
  const qreal width = kLaidOutArea.width;
  painter.setFont(PageFont(kHeaderFont));
  painter.setPen(Qt::black);
  // The sheet carries the title; the header names the plan and the date.
  const QRectF header(0, 0, width, kHeaderTwips);
  const QString date = ToQString(plan::PrintDate(
      details.printed_on.year(), details.printed_on.month(), details.printed_on.day()));
  painter.drawText(header, Qt::AlignRight | Qt::AlignTop, date);
  const qreal name_width =
      width - QFontMetricsF(painter.font()).horizontalAdvance(date) - kHeaderTwips;
  painter.drawText(QRectF(0, 0, name_width, kHeaderTwips), Qt::AlignLeft | Qt::AlignTop,
                   QFontMetricsF(painter.font())
                       .elidedText(details.plan_name.simplified(), Qt::ElideRight, name_width));
  if (details.inputs_changed) {
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, ToQString(plan::kStalePlanMark));
    painter.setPen(Qt::black);
  }
}

// The footer of every page: the unit, and the mark of a plan that is not
// complete.
void PaintFooter(QPainter& painter, const PageDetails& details) {
  const QRectF footer(0, kHeaderTwips + kLaidOutArea.height, kLaidOutArea.width, kFooterTwips);
  painter.setFont(PageFont(kFieldFont));
  painter.setPen(Qt::black);
  painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, ToQString(plan::kPageFooter));
  if (!details.plan_complete) {
    painter.setFont(PageFont(kHeaderFont));
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                     ToQString(plan::kIncompletePlanMark));
  }
}

// The figures page in the sheet's twips: a caption and a box a row, each
// indicator explained on a line under it, the stress table's rises across
// and occupancies down.
constexpr int kFiguresLeft = 240;
constexpr int kFiguresCaptionWidth = 3495;
constexpr int kFiguresGap = 105;
constexpr int kFiguresValueWidth = 2055;
constexpr int kExplanationTwips = 255;
constexpr int kExplanationGap = 30;

// The figures greyed, as the window greys them, when the inputs changed
// after the calculation they come from.
PageBody FiguresBody(const plan::PlanFigures& figures, bool stale) {
  PageBody body;
  const int values_left = kFiguresLeft + kFiguresCaptionWidth + kFiguresGap;
  const int pitch = kFiguresValueWidth + kFiguresGap;
  const qreal line_width = kLaidOutArea.width - kFiguresLeft;
  int top = 0;
  const auto heading = [&](std::string_view text) {
    body.lines.push_back(
        {QRectF(kFiguresLeft, top, line_width, kFieldHeight), ToQString(text), kHeaderFont});
    top += kFiguresRowPitch;
  };
  const auto explanation = [&](std::string_view text) {
    top += kExplanationGap;
    body.lines.push_back({QRectF(kFiguresLeft, top, line_width, kExplanationTwips), ToQString(text),
                          kExplanationFont});
    top += kExplanationTwips + kFiguresRowPitch - kFieldHeight;
  };
  heading(plan::kIndicatorsTitle);
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    const std::string_view caption = plan::IndicatorCaption(indicator);
    body.boxes.push_back(FigureBox(ControlKind::Caption, kFiguresLeft, top, kFiguresCaptionWidth,
                                   ToQString(caption)));
    body.boxes.push_back(FigureBox(ControlKind::ResultField, values_left, top, kFiguresValueWidth,
                                   ToQString(plan::ShownFigure(figures.indicator_texts[i])), stale,
                                   Qt::black, std::string(caption)));
    body.boxes.push_back(FigureBox(ControlKind::Note, values_left + pitch, top,
                                   kFiguresValueWidth / 2,
                                   ToQString(plan::IndicatorUnit(indicator))));
    top += kFieldHeight;
    explanation(plan::IndicatorExplanation(indicator));
  }
  top += kFiguresRowPitch / 2;
  heading(plan::kStressTableTitle);
  top -= kFiguresRowPitch - kFieldHeight;
  explanation(plan::kStressTableExplanation);
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    body.boxes.push_back(
        FigureBox(ControlKind::Caption, values_left + static_cast<int>(column) * pitch, top,
                  kFiguresValueWidth,
                  ToQString(plan::StressRateRiseCaption(plan::kStressRateRises[column]))));
  }
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& cell = figures.stress_cells[i];
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      top += kFiguresRowPitch;
      body.boxes.push_back(FigureBox(ControlKind::Caption, kFiguresLeft, top, kFiguresCaptionWidth,
                                     ToQString(plan::StressOccupancyCaption(cell.occupancy))));
    }
    const QString text = ToQString(plan::ShownFigure(cell.text));
    body.boxes.push_back(FigureBox(ControlKind::ResultField, values_left + column * pitch, top,
                                   kFiguresValueWidth, text, stale,
                                   text.startsWith('-') ? kNegativeFigureText : QColor(Qt::black),
                                   plan::StressCellName(cell)));
  }
  return body;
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
void PaintFramed(QPainter& painter, const QRectF& page, const PageDetails& details, bool noted,
                 const Body& body, const Foot& foot) {
  painter.save();
  painter.setTransform(ContentTransform(page, noted), true);
  PaintHeader(painter, details);
  painter.save();
  painter.translate(SheetOrigin());
  body();
  painter.restore();
  PaintFooter(painter, details);
  foot();
  painter.restore();
}

// A page of boxes, the notes of its cut figures, numbered from number on,
// at its foot; the notes it has no room for on pages of their own after
// it, headed as the notes that go on. start_page begins each page. Returns
// false when a page could not be begun.
template <typename StartPage>
bool PaintNotedPage(QPainter& painter, const QRectF& page, const PageDetails& details,
                    const PageBody& body, int& number, const StartPage& start_page) {
  const CutFigures cut = NoteCutFigures(body.boxes, number);
  number += static_cast<int>(cut.notes.size());
  const bool noted = !cut.notes.empty();
  if (!start_page()) return false;
  std::size_t next = 0;
  PaintFramed(
      painter, page, details, noted, [&] { PaintBody(painter, body, cut.marks); },
      [&] {
        if (!noted) return;
        const qreal top = PageContent(false).height() + kNotesGapTwips;
        next = PaintNotes(painter, cut.notes, 0, top, kNoteLines);
      });
  const PageBody heading = {{},
                            {{QRectF(0, 0, kLaidOutArea.width, kFieldHeight),
                              ToQString(plan::kContinuedNotesHeading), kHeaderFont}}};
  const int lines_on_page =
      static_cast<int>(std::floor((kLaidOutArea.height - kFiguresRowPitch) / NoteLineHeight()));
  while (next < cut.notes.size()) {
    if (!start_page()) return false;
    PaintFramed(
        painter, page, details, false,
        [&] {
          PaintBody(painter, heading, {});
          next = PaintNotes(painter, cut.notes, next, kFiguresRowPitch, lines_on_page);
        },
        [] {});
  }
  return true;
}

}  // namespace

bool PrintPlan(QPagedPaintDevice& device, const plan::PlanSheet& sheet,
               const PageDetails& details) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QRectF area(0, 0, page.width(), page.height());
  // The painter begins the first page; each later one is asked for.
  bool first = true;
  const auto start_page = [&] { return std::exchange(first, false) || device.newPage(); };
  int number = 1;
  bool drawn = PaintNotedPage(painter, area, details,
                              {SheetBoxes(SheetControls(), sheet, details.stale_results), {}},
                              number, start_page);
  if (drawn && details.figures) {
    drawn =
        PaintNotedPage(painter, area, details,
                       FiguresBody(*details.figures, details.inputs_changed), number, start_page);
  }
  if (drawn && details.completed_sheet) {
    const plan::PlanSheet& completed = *details.completed_sheet;
    const plan::FurtherInputs& further = details.further_inputs;
    const plan::ProjectionOutcome projection = plan::ProjectPlan(completed, further.assumptions);
    std::vector<PageBody> pages =
        ProjectionPages(projection, completed, further.assumptions, details.inputs_changed);
    pages.push_back(EstatePage(projection, completed, further.assumptions, further.estate,
                               details.inputs_changed));
    for (const PageBody& body : pages) {
      if (!drawn) break;
      drawn = PaintNotedPage(painter, area, details, body, number, start_page);
    }
  }
  return painter.end() && drawn;
}

namespace {

// The PDF on pages of the layout, saved as SavePlanPdf says.
QString SavePdfInLayout(const QString& path, const plan::PlanSheet& sheet,
                        const PageDetails& details, const QPageLayout& layout) {
  const std::string shown_name = ToFileSystemPath(path);
  // The whole PDF in memory first: the file is then written by one checked
  // writer that catches a short or failed write, which a PDF writer
  // streaming into a file does not report.
  QBuffer pdf_bytes;
  pdf_bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&pdf_bytes);
    pdf.setTitle(ToQString(plan::DocumentTitle(ToUtf8(details.plan_name))));
    pdf.setCreator(project::kProgramName);
    pdf.setPageLayout(layout);
    if (!PrintPlan(pdf, sheet, details)) {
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

}  // namespace

QString SavePlanPdf(const QString& path, const plan::PlanSheet& sheet, const PageDetails& details) {
  return SavePdfInLayout(path, sheet, details, DefaultPlanPageLayout());
}

QString PrintPlanTo(QPrinter& printer, const plan::PlanSheet& sheet, const PageDetails& details) {
  // A preview draws through the same printer into pictures: only a real
  // print to a file writes one.
  const bool to_file = printer.outputFormat() == QPrinter::PdfFormat &&
                       !printer.outputFileName().isEmpty() &&
                       printer.paintEngine()->type() != QPaintEngine::Picture;
  if (to_file)
    return SavePdfInLayout(printer.outputFileName(), sheet, details, printer.pageLayout());
  if (PrintPlan(printer, sheet, details)) return {};
  return ToQString(plan::AsSentence(plan::kPrinterFailedReason));
}

}  // namespace ui
