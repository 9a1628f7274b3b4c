#include "plan_page.h"

#include <QBuffer>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "form_layout.h"
#include "japanese_fonts.h"
#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "text_conversion.h"
#include "wording/captions.h"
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

// A bordered box with its text, as the window draws a field or caption.
void Box(QPainter& painter, const TwipRect& place, const QString& text, Qt::Alignment alignment,
         const QColor& background, const QColor& text_colour, bool bordered) {
  const QRectF rect = Rect(place);
  if (background.isValid()) painter.fillRect(rect, background);
  if (bordered) {
    painter.setPen(QPen(Qt::black, 15));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  painter.setPen(text_colour);
  painter.drawText(rect.adjusted(kTextInsetTwips, 0, -kTextInsetTwips, 0),
                   static_cast<int>(alignment | Qt::AlignVCenter), text);
}

void PaintCaptions(QPainter& painter, std::span<const CaptionPlace> places,
                   plan::CaptionArray array) {
  for (const CaptionPlace& place : places) {
    painter.setFont(PageFont(place.font));
    Box(painter, place.place, ToQString(plan::CaptionText({array, place.index})), Qt::AlignHCenter,
        QColor(), Qt::black, true);
  }
}

void PaintSheet(QPainter& painter, const plan::PlanSheet& sheet) {
  painter.setFont(PageFont(kFieldFont));
  for (const IndexedPlace& place : InputFieldPlaces()) {
    Box(painter, place.place, ToQString(sheet.InputText(place.index)), Qt::AlignRight,
        kInputBackground, Qt::black, true);
  }
  for (const IndexedPlace& place : ResultFieldPlaces()) {
    Box(painter, place.place, ToQString(sheet.ResultText(place.index)), Qt::AlignRight,
        ResultBackground(place.index), ResultTextColour(place.index), true);
  }
  PaintCaptions(painter, CaptionPlaces(), plan::CaptionArray::Label1);
  PaintCaptions(painter, UnitCaptionPlaces(), plan::CaptionArray::Label2);
  painter.setFont(PageFont(kLegendNotePlace.font));
  Box(painter, kLegendNotePlace.place, ToQString(plan::kLegendNote), Qt::AlignHCenter, QColor(),
      Qt::black, false);
  painter.setFont(PageFont(kHalvingNotePlace.font));
  Box(painter, kHalvingNotePlace.place, ToQString(plan::kHalvingNote), Qt::AlignHCenter, QColor(),
      Qt::black, false);
  Box(painter, kLegendSwatch, QString(), Qt::AlignHCenter, kInputBackground, Qt::black, true);
  painter.setPen(QPen(Qt::black, 15));
  for (const LinePlace& line : LinePlaces()) {
    painter.drawLine(QPointF(line.left, line.top), QPointF(line.right, line.top));
  }
}

}  // namespace

QPageLayout DefaultPlanPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

void PaintPlanPage(QPainter& painter, const QRectF& page, const plan::PlanSheet& sheet,
                   const PageDetails& details) {
  // The page in twips: the header, the sheet's laid-out area, the footer.
  const QSizeF content(kLaidOutArea.width, kHeaderTwips + kLaidOutArea.height + kFooterTwips);
  const double scale = std::min(page.width() / content.width(), page.height() / content.height());
  painter.save();
  painter.translate(page.center());
  painter.scale(scale, scale);
  painter.translate(-content.width() / 2, -content.height() / 2);

  const FontStyle header_font = {FontFamily::PGothic, 11.25, true};
  painter.setFont(PageFont(header_font));
  painter.setPen(Qt::black);
  const QRectF header(0, 0, content.width(), kHeaderTwips);
  painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, ToQString(plan::kPlanTitle));
  painter.drawText(header, Qt::AlignRight | Qt::AlignTop,
                   ToQString(plan::PrintDate(details.printed_on.year(), details.printed_on.month(),
                                             details.printed_on.day())));

  painter.save();
  painter.translate(0, kHeaderTwips);
  PaintSheet(painter, sheet);
  painter.restore();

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
  painter.restore();
}

bool PrintPlan(QPagedPaintDevice& device, const plan::PlanSheet& sheet,
               const PageDetails& details) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  PaintPlanPage(painter, QRectF(0, 0, page.width(), page.height()), sheet, details);
  return painter.end();
}

QString SavePlanPdf(const QString& path, const plan::PlanSheet& sheet, const PageDetails& details) {
  const QByteArray name = QFile::encodeName(path);
  const std::string_view shown_name(name.constData(), static_cast<std::size_t>(name.size()));
  // The whole PDF in memory first: the file is then written by one checked
  // writer that catches a short or failed write, which a PDF writer
  // streaming into a file does not report.
  QBuffer pdf_bytes;
  pdf_bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&pdf_bytes);
    pdf.setTitle(ToQString(plan::kPlanTitle));
    pdf.setCreator("apartment-plan");
    pdf.setPageLayout(DefaultPlanPageLayout());
    if (!PrintPlan(pdf, sheet, details)) {
      return ToQString(plan::SaveFailureDetails(shown_name, plan::kPdfNotMadeReason));
    }
  }
  const QByteArray& bytes = pdf_bytes.data();
  if (const auto failure = plan::WriteFileAtomically(
          std::string(shown_name),
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    return ToQString(plan::WriteFailureDetails(shown_name, *failure));
  }
  return {};
}

QString SuggestedPdfName(const QDate& date) {
  return ToQString(plan::SuggestedPdfName(date.year(), date.month(), date.day()));
}

}  // namespace ui
