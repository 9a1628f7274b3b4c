/*
 * Lays one widget per block over the whole area, then tells which block a control belongs to from
 * the control's rectangle, and finally masks the blocks so that they let the pointer through
 * elsewhere. Close has to follow the placing of the controls, since it computes each mask once,
 * from the children present at that moment.
 */
#include "sheet_blocks.h"

#include <QRegion>
#include <array>
#include <string_view>

#include "text_conversion.h"
#include "twips.h"
#include "wording/spoken_text.h"

namespace ui {
namespace {

// Where each block of the sheet stands, its captions and fields inside.
struct BlockPlace {
  std::string_view name;
  TwipRect place;
};

// Left, top, width and height: the first block runs from 240 to 240 + 4095 = 4335, short of its
// neighbour at 4800.
constexpr auto kBlocks = std::to_array<BlockPlace>({
    {plan::kBuildingCostBlock, {240, 840, 4095, 2415}},
    {plan::kUnitRentBlock, {4800, 840, 3495, 2415}},
    {plan::kIncomeBlock, {8640, 840, 6375, 2415}},
    {plan::kLandTaxBlock, {240, 3480, 1935, 2415}},
    {plan::kBuildingTaxBlock, {2280, 3960, 1935, 1935}},
    {plan::kManagementFeeBlock, {4560, 3960, 1935, 1935}},
    {plan::kLoanBlock, {6720, 3960, 3855, 1935}},
    {plan::kBalanceBlock, {10920, 3480, 4095, 2415}},
    {plan::kRepaymentTableBlock, {120, 6360, 14415, 3735}},
});

}  // namespace

SheetBlock::SheetBlock(const QString& name, QWidget& area) : QWidget(&area) {
  setAccessibleName(name);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(area.rect());
}

SheetBlocks::SheetBlocks(QWidget& area) : area_(area) {
  for (const BlockPlace& block : kBlocks) {
    blocks_.emplace_back(ToPixels(block.place), new SheetBlock(ToQString(block.name), area));
  }
}

QWidget& SheetBlocks::HomeOf(const QRect& place) {
  for (const auto& [reach, block] : blocks_) {
    // The whole rectangle has to lie inside; one that straddles a block's edge belongs to the area
    // itself.
    if (reach.contains(place)) return *block;
  }
  return area_;
}

void SheetBlocks::Close() {
  for (const auto& [reach, block] : blocks_) {
    QRegion controls;
    for (const QWidget* control : block->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      controls += control->geometry();
    }
    block->setMask(controls);
  }
}

}  // namespace ui
