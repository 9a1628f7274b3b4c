#include "ui/widgets/cascaded_place.h"

#include <algorithm>

namespace ui {

QRect CascadedPlace(const QRect& opener, const QSize& wanted, const QRect& free) {
  // Smaller than half the screen's room, a window is too small to work in:
  // it starts again at the top left instead.
  const QSize least = (free.size() / 2).boundedTo(wanted);
  QPoint place = opener.topLeft() + QPoint(kCascadeStep, kCascadeStep);
  const bool room = place.x() + least.width() <= free.right() + 1 &&
                    place.y() + least.height() <= free.bottom() + 1;
  if (!room) {
    place = free.topLeft();
    if (opener.topLeft() == place) place += QPoint(kCascadeStep, kCascadeStep);
  }
  place.setX(std::max(place.x(), free.left()));
  place.setY(std::max(place.y(), free.top()));
  const QSize size(std::min(wanted.width(), free.right() + 1 - place.x()),
                   std::min(wanted.height(), free.bottom() + 1 - place.y()));
  return {place, size};
}

}  // namespace ui
