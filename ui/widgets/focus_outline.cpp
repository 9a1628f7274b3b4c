#include "ui/widgets/focus_outline.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ui/widgets/sheet_looks.h"
#include "ui/widgets/viewport_focus_ring.h"

namespace ui {
namespace {

class FocusOutline : public QObject {
 public:
  explicit FocusOutline(QWidget& widget) : QObject(&widget), widget_(widget) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &widget_ || event->type() != QEvent::Paint || !widget_.hasFocus()) return false;
    // The widget paints itself first, then the ring goes over it, within
    // the same paint event.
    static_cast<QObject&>(widget_).event(event);
    QPainter painter(&widget_);
    const QPalette& palette = widget_.palette();
    PaintFocusRing(painter, widget_.rect(), FocusRingOn(palette.color(QPalette::Window), palette));
    return true;
  }

 private:
  QWidget& widget_;
};

}  // namespace

void OutlineFocus(QWidget& widget) { new FocusOutline(widget); }

}  // namespace ui
