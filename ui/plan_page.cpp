#include "plan_page.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "form_layout.h"
#include "japanese_fonts.h"
#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "text_conversion.h"
#include "text_fit.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/save_failure.h"

namespace ui {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kHeaderTwips = 600;
constexpr int kFooterTwips = 480;
constexpr int kTextInsetTwips = 45;

// A font whose size is given in twips, the page's unit.
QFont PageFont(const FontStyle& style) {
  QFont font = JapaneseFont(style);
  font.setPixelSize(static_cast<int>(style.points * kTwipsPerPoint));
  return font;
}

QRectF Rect(const TwipRect& r) { return QRectF(r.left, r.top, r.width, r.height); }

// A box with its text, as the window draws a field or caption, the text
// fitted as the window fits it.
void Box(QPainter& painter, const SheetControl& control, const QString& text, bool stale) {
  const QRectF rect = Rect(control.place);
  if (control.colours) painter.fillRect(rect, control.colours->background);
  if (Bordered(control.kind) || control.kind == ControlKind::InputField) {
    painter.setPen(QPen(Qt::black, kPenTwips));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  if (text.isEmpty()) return;
  const QFont font = PageFont(control.font);
  const QRectF area = rect.adjusted(kTextInsetTwips, 0, -kTextInsetTwips, 0);
  const Qt::Alignment alignment = TextAlignment(control.kind);
  const FittedText fitted = FitText(text, font, area.width(), alignment, FontUnit{kTwipsPerPoint});
  painter.setPen(stale ? kStaleText : control.colours ? control.colours->text : QColor(Qt::black));
  DrawFitted(painter, area, fitted, alignment);
}

// The page in twips: the header, the sheet's laid-out area, the footer.
QSizeF PageContent() {
  return {static_cast<qreal>(kLaidOutArea.width),
          static_cast<qreal>(kHeaderTwips + kLaidOutArea.height + kFooterTwips)};
}

QPointF SheetOrigin() { return {0, static_cast<qreal>(kHeaderTwips)}; }

// From the page's twips to the page, scaled to fit, at the top of the
// printable area and centred across it: in portrait the header stays at the
// top of the sheet of paper, not in its middle.
QTransform ContentTransform(const QRectF& page) {
  const QSizeF content = PageContent();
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

}  // namespace

void PaintSheet(QPainter& painter, std::span<const SheetControl> controls,
                const plan::PlanSheet& sheet,
                const std::bitset<plan::kResultFieldCount + 1>& stale_results) {
  for (const SheetControl& control : controls) {
    if (!control.on_page) continue;
    if (control.kind == ControlKind::Line) {
      painter.setPen(QPen(Qt::black, kPenTwips));
      const TwipRect& line = control.place;
      painter.drawLine(QPointF(line.left, line.top), QPointF(line.left + line.width, line.top));
      continue;
    }
    const bool stale = control.kind == ControlKind::ResultField &&
                       stale_results.test(static_cast<std::size_t>(control.index));
    Box(painter, control, PageText(control, sheet), stale);
  }
}

QTransform SheetTransform(const QRectF& page) {
  QTransform sheet;
  sheet.translate(SheetOrigin().x(), SheetOrigin().y());
  return sheet * ContentTransform(page);
}

QPageLayout DefaultPlanPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

namespace {

constexpr FontStyle kHeaderFont = {FontFamily::PGothic, 11.25, true};

// The header of every page: the plan's name and the date, and the mark of
// a plan whose inputs changed after its calculation.
void PaintHeader(QPainter& painter, const PageDetails& details) {
  const QSizeF content = PageContent();
  const FontStyle header_font = {FontFamily::PGothic, 11.25, true};
  painter.setFont(PageFont(header_font));
  painter.setPen(Qt::black);
  // The sheet carries the title; the header names the plan and the date.
  const QRectF header(0, 0, content.width(), kHeaderTwips);
  const QString date = ToQString(plan::PrintDate(
      details.printed_on.year(), details.printed_on.month(), details.printed_on.day()));
  painter.drawText(header, Qt::AlignRight | Qt::AlignTop, date);
  const qreal name_width =
      content.width() - QFontMetricsF(painter.font()).horizontalAdvance(date) - kHeaderTwips;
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
  const QSizeF content = PageContent();
  const FontStyle header_font = kHeaderFont;
  painter.setFont(PageFont(kFieldFont));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(0, kHeaderTwips + kLaidOutArea.height, content.width(), kFooterTwips),
                   Qt::AlignLeft | Qt::AlignBottom, ToQString(plan::kPageFooter));
  if (!details.plan_complete) {
    painter.setFont(PageFont(header_font));
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRectF(0, kHeaderTwips + kLaidOutArea.height, content.width(), kFooterTwips),
                     Qt::AlignRight | Qt::AlignBottom, ToQString(plan::kIncompletePlanMark));
  }
}

// The figures page in the sheet's twips: a caption and a box a row, the
// stress table's rises across and occupancies down.
constexpr int kFiguresLeft = 240;
constexpr int kFiguresRowPitch = 480;
constexpr int kFiguresCaptionWidth = 3495;
constexpr int kFiguresGap = 105;
constexpr int kFiguresValueWidth = 2055;

// A box of the figures page, drawn as the sheet's own controls of its kind.
void FigureBox(QPainter& painter, ControlKind kind, int left, int top, int width,
               const QString& text, bool stale, const QColor& text_colour = Qt::black) {
  SheetControl control{kind, 0, {left, top, width, kFieldHeight}};
  if (kind == ControlKind::ResultField) control.colours = FixedColours{Qt::white, text_colour};
  Box(painter, control, text, stale);
}

// The figures greyed, as the window greys them, when the inputs changed
// after the calculation they come from.
void PaintFigures(QPainter& painter, const plan::PlanFigures& figures, bool stale) {
  const int values_left = kFiguresLeft + kFiguresCaptionWidth + kFiguresGap;
  const int pitch = kFiguresValueWidth + kFiguresGap;
  int top = 0;
  const auto heading = [&](std::string_view text) {
    painter.setFont(PageFont(kHeaderFont));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(kFiguresLeft, top, kLaidOutArea.width, kFieldHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, ToQString(text));
    top += kFiguresRowPitch;
  };
  heading(plan::kIndicatorsTitle);
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    FigureBox(painter, ControlKind::Caption, kFiguresLeft, top, kFiguresCaptionWidth,
              ToQString(plan::IndicatorCaption(indicator)), false);
    FigureBox(painter, ControlKind::ResultField, values_left, top, kFiguresValueWidth,
              ToQString(figures.indicator_texts[i]), stale);
    FigureBox(painter, ControlKind::Note, values_left + pitch, top, kFiguresValueWidth / 2,
              ToQString(plan::IndicatorUnit(indicator)), false);
    top += kFiguresRowPitch;
  }
  top += kFiguresRowPitch / 2;
  heading(plan::kStressTableTitle);
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    FigureBox(painter, ControlKind::Caption, values_left + static_cast<int>(column) * pitch, top,
              kFiguresValueWidth,
              ToQString(plan::StressRateRiseCaption(plan::kStressRateRises[column])), false);
  }
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& cell = figures.stress_cells[i];
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      top += kFiguresRowPitch;
      FigureBox(painter, ControlKind::Caption, kFiguresLeft, top, kFiguresCaptionWidth,
                ToQString(plan::StressOccupancyCaption(cell.occupancy)), false);
    }
    const QString text = ToQString(cell.text);
    FigureBox(painter, ControlKind::ResultField, values_left + column * pitch, top,
              kFiguresValueWidth, text, stale,
              text.startsWith('-') ? kNegativeFigureText : QColor(Qt::black));
  }
}

// A page: the header, the body drawn in the sheet's twips, the footer.
template <typename Body>
void PaintPage(QPainter& painter, const QRectF& page, const PageDetails& details,
               const Body& body) {
  painter.save();
  painter.setTransform(ContentTransform(page), true);
  PaintHeader(painter, details);
  painter.save();
  painter.translate(SheetOrigin());
  body();
  painter.restore();
  PaintFooter(painter, details);
  painter.restore();
}

}  // namespace

void PaintPlanPage(QPainter& painter, const QRectF& page, const plan::PlanSheet& sheet,
                   const PageDetails& details) {
  PaintPage(painter, page, details,
            [&] { PaintSheet(painter, SheetControls(), sheet, details.stale_results); });
}

void PaintFiguresPage(QPainter& painter, const QRectF& page, const plan::PlanFigures& figures,
                      const PageDetails& details) {
  PaintPage(painter, page, details,
            [&] { PaintFigures(painter, figures, details.inputs_changed); });
}

bool PrintPlan(QPagedPaintDevice& device, const plan::PlanSheet& sheet,
               const PageDetails& details) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QRectF area(0, 0, page.width(), page.height());
  PaintPlanPage(painter, area, sheet, details);
  if (details.figures) {
    if (!device.newPage()) {
      painter.end();
      return false;
    }
    PaintFiguresPage(painter, area, *details.figures, details);
  }
  return painter.end();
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
  return ToQString(plan::kPrinterFailedReason) + "。";
}

}  // namespace ui
