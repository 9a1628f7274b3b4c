/*
 * Sorts controls into named groups by position: HomeOf picks a parent from a control's rectangle,
 * and Close then trims the blocks to the children they received.
 */
#include "ui/widgets/sheet_blocks.h"

#include <QRegion>

#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"

namespace ui {
SheetBlock::SheetBlock(const QString& name, QWidget& area) : QWidget(&area) {
  setAccessibleName(name);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(area.rect());
}

SheetBlocks::SheetBlocks(QWidget& area) : area_(area) {
  for (const SheetBlockPlace& block : SheetBlockPlaces()) {
    blocks_.emplace_back(ToPixels(block.place), new SheetBlock(ToQString(block.name), area));
  }
}

QWidget& SheetBlocks::HomeOf(const QRect& place) {
  for (const auto& [reach, block] : blocks_) {
    // A place straddling a block's edge fails this and falls to the area.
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
    // A mask clips children too, so a control added or moved later is cut off outside it.
    block->setMask(controls);
  }
}

}  // namespace ui
