/*
 * Turns a plan sheet and its details into page bodies, boxes and lines placed in twips, and hands
 * them to FramedPages to be framed, scaled and drawn. PrintPlan sets the order: the sheet, the
 * figures, then the plan over the years and the estate estimate, both made from one projection.
 * Notes are numbered in the order the pages are added, so moving a page renumbers them.
 * SavePlanPdf and PrintPlanTo both pass PrintPlan on as a callback, so a saved PDF and a print are
 * drawn by the same code.
 */
#include "ui/outputs/plan_page.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <utility>
#include <vector>

#include "ui/outputs/estate_page.h"
#include "ui/outputs/page_body.h"
#include "ui/outputs/page_frame.h"
#include "ui/outputs/projection_page.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/plan_figures.h"

namespace ui {
namespace {

// Inputs and results are looked up in the sheet by the control's index, each kind in its own
// numbering; the other kinds have a text that does not depend on the plan.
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
  // The switch has no default; only a kind without a case gets here, and its box stays empty.
  return {};
}

// The sheet's controls that the page shows, the stale results greyed; a
// field's note names it by its caption in the window.
std::vector<PageBox> SheetBoxes(std::span<const SheetControl> controls,
                                const plan::PlanSheet& sheet,
                                const std::bitset<plan::kResultFieldCount + 1>& stale_results) {
  std::vector<PageBox> boxes;
  for (const SheetControl& control : controls) {
    // Skipped controls leave no gap: boxes are counted as shown, and that order also decides the
    // numbers of the notes.
    if (!control.on_page) continue;
    PageBox box{control, PageText(control, sheet)};
    if (control.kind == ControlKind::ResultField) {
      // The bitset has one bit more than there are results, so that Lbl(i) sits at i. An index
      // beyond that makes test() throw std::out_of_range.
      box.stale = stale_results.test(static_cast<std::size_t>(control.index));
      box.caption = plan::FieldCaption({plan::FieldArray::Lbl, control.index});
    } else if (control.kind == ControlKind::InputField) {
      box.caption = plan::FieldCaption({plan::FieldArray::Text1, control.index});
    }
    boxes.push_back(std::move(box));
  }
  return boxes;
}

}  // namespace

void PaintSheet(QPainter& painter, std::span<const SheetControl> controls,
                const plan::PlanSheet& sheet,
                const std::bitset<plan::kResultFieldCount + 1>& stale_results) {
  // No transform is set here: the caller prepares the painter, for instance with SheetTransform.
  PaintBody(painter, {SheetBoxes(controls, sheet, stale_results), {}}, {});
}

QTransform SheetTransform(const QRectF& page, bool noted) { return BodyTransform(page, noted); }

QPageLayout DefaultPlanPageLayout() {
  // A4 on its side is 297 by 210 mm, so the margins leave 277 by 190 mm to print on.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

namespace {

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
  // The captions end at 240 + 3495 = 3735, so the values start at 3840. With a pitch of 2055 + 105
  // = 2160, the next columns start at 6000 and 8160.
  const int values_left = kFiguresLeft + kFiguresCaptionWidth + kFiguresGap;
  const int pitch = kFiguresValueWidth + kFiguresGap;
  const qreal line_width = kLaidOutArea.width - kFiguresLeft;
  int top = 0;
  const auto heading = [&](std::string_view text) {
    body.lines.push_back(
        {QRectF(kFiguresLeft, top, line_width, kFieldHeight), ToQString(text), kHeaderFont});
    top += kFiguresRowPitch;
  };
  // Expects top at the lower edge of the row it explains, not at the next row. It leaves top where
  // the next row starts, with the usual space between rows: one indicator takes kFiguresRowPitch +
  // 285 twips in all.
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
    // The texts are matched to kIndicators by position alone, so both must keep the same order.
    // The caption goes along to name the figure in its note when it is cut.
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
  // heading() has already moved on a whole row. This takes back the space between rows, so that
  // the explanation sits as close under the title as it does under a box.
  top -= kFiguresRowPitch - kFieldHeight;
  explanation(plan::kStressTableExplanation);
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    body.boxes.push_back(
        FigureBox(ControlKind::Caption, values_left + static_cast<int>(column) * pitch, top,
                  kFiguresValueWidth,
                  ToQString(plan::StressRateRiseCaption(plan::kStressRateRises[column]))));
  }
  // The cells come row by row, the rises changing fastest. With three rises, cell 4 would be in
  // column 1 of the second row. Column 0 starts a row, whose caption takes the occupancy of that
  // first cell.
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& cell = figures.stress_cells[i];
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      top += kFiguresRowPitch;
      body.boxes.push_back(FigureBox(ControlKind::Caption, kFiguresLeft, top, kFiguresCaptionWidth,
                                     ToQString(plan::StressOccupancyCaption(cell.occupancy))));
    }
    // The colour is chosen from the text as shown, so only a leading ASCII hyphen counts as a
    // minus sign.
    const QString text = ToQString(plan::ShownFigure(cell.text));
    body.boxes.push_back(FigureBox(ControlKind::ResultField, values_left + column * pitch, top,
                                   kFiguresValueWidth, text, stale,
                                   text.startsWith('-') ? kNegativeFigureText : QColor(Qt::black),
                                   plan::StressCellName(cell)));
  }
  return body;
}

// The header names the plan and the date; the sheet carries the title.
PageFrame FrameOf(const PageDetails& details) {
  // Filled by position, in the order of PageFrame's fields; the last one is the opposite of
  // plan_complete.
  return {details.plan_name, details.printed_on, details.inputs_changed, !details.plan_complete};
}

QString PdfTitle(const PageDetails& details) {
  return ToQString(plan::DocumentTitle(ToUtf8(details.plan_name)));
}

}  // namespace

bool PrintPlan(QPagedPaintDevice& device, const plan::PlanSheet& sheet,
               const PageDetails& details) {
  FramedPages pages(device, FrameOf(details));
  // A device that cannot be painted on ends the print here, before any page is made.
  if (!pages.Begin()) return false;
  pages.AddSheet({SheetBoxes(SheetControls(), sheet, details.stale_results), {}});
  if (details.figures) pages.Add(FiguresBody(*details.figures, details.inputs_changed));
  if (details.completed_sheet) {
    const plan::PlanSheet& completed = *details.completed_sheet;
    const plan::FurtherInputs& further = details.further_inputs;
    // Projected once and given to both page makers, so that the estate pages rest on the same
    // years as the projection pages.
    const plan::ProjectionOutcome projection = plan::ProjectPlan(completed, further.assumptions);
    std::vector<PageBody> bodies = ProjectionPages(projection, completed, further.assumptions,
                                                   details.inputs_changed, pages.Room());
    for (PageBody& estate : EstatePages(projection, completed, further.assumptions, further.estate,
                                        details.inputs_changed, pages.Room())) {
      bodies.push_back(std::move(estate));
    }
    // This only queues the pages, which keep their own copies of the bodies. Cut figures get their
    // notes here, numbered on from the sheet and the figures page.
    for (const PageBody& body : bodies) pages.Add(body);
  }
  // The drawing happens in End, so its result, not that of the calls above, tells whether the
  // document came out.
  return pages.End();
}

QString SavePlanPdf(const QString& path, const plan::PlanSheet& sheet, const PageDetails& details) {
  // The layout is fixed here, while PrintPlanTo leaves it to the target. The callback holds
  // references to sheet and details, so it must not be kept after this call.
  return SavePdfAtomically(path, PdfTitle(details), DefaultPlanPageLayout(),
                           [&](QPagedPaintDevice& pdf) { return PrintPlan(pdf, sheet, details); });
}

QString PrintPlanTo(const PrintTarget& target, const plan::PlanSheet& sheet,
                    const PageDetails& details) {
  return PrintPagesTo(target, PdfTitle(details),
                      [&](QPagedPaintDevice& device) { return PrintPlan(device, sheet, details); });
}

}  // namespace ui
