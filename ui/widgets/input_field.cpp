#include "ui/widgets/input_field.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QValidator>
#include <limits>

#include "ui/widgets/command_keys.h"
#include "ui/widgets/device_pixels.h"
#include "ui/widgets/sheet_looks.h"

namespace ui {
namespace {

// The last guard, for any way of inserting text that the field does not
// check itself: a longer text is refused by the line edit, which then
// restores the text it had.
class LengthLimit : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    return InputField::Characters(text) <= InputField::kMaxLength ? Acceptable : Invalid;
  }
};

}  // namespace

InputField::InputField(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // No maximum length of the line edit's own: it would cut a paste silently.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new LengthLimit(this));
  // Nor does Alt or Ctrl with a letter type here, as in every field.
  KeepCommandKeysFromTyping();
  SetColours(DrawnColoursOf({kInputBackground, kFieldText}, SheetLook::Default, palette()));
}

void InputField::SetColours(const DrawnColours& colours) {
  QPalette kept;
  kept.setColor(QPalette::Base, colours.background);
  kept.setColor(QPalette::Text, colours.text);
  setPalette(kept);
  frame_.reset();
  if (colours.input_frame) frame_ = colours;
  update();
}

// The border over the style's own frame, and the focus ring two device
// pixels wide just inside the field's edge.
void InputField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!frame_) return;
  QPainter painter(this);
  const DevicePixels pixels(painter, *this);
  if (!hasFocus()) {
    pixels.DrawFrame(frame_->border);
    return;
  }
  const qreal w = pixels.LineWidth();
  pixels.DrawFrame(frame_->focus_ring);
  pixels.DrawEdges(pixels.Outline().adjusted(w, w, -w, -w), frame_->focus_ring, frame_->focus_ring);
}

qsizetype InputField::Characters(const QString& text) {
  qsizetype pairs = 0;
  for (qsizetype i = 1; i < text.size(); ++i) {
    if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate()) ++pairs;
  }
  return text.size() - pairs;
}

bool InputField::Accepts(const QString& inserted) const {
  return Characters(text()) - Characters(selectedText()) + Characters(inserted) <= kMaxLength;
}

bool InputField::RefusesPaste(bool from_selection) {
  const QString pasted = QGuiApplication::clipboard()->text(from_selection ? QClipboard::Selection
                                                                           : QClipboard::Clipboard);
  // The middle button drops the selection before it pastes, so nothing of
  // the text is replaced; the keyboard and the menu replace the selection.
  const bool fits =
      from_selection ? Characters(text()) + Characters(pasted) <= kMaxLength : Accepts(pasted);
  if (fits) return false;
  emit InputRefused(Characters(pasted));
  return true;
}

void InputField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    if (RefusesPaste(false)) return;
  } else if (const QString typed = event->text();
             !typed.isEmpty() && (typed.front().isPrint() || typed.front().isHighSurrogate()) &&
             !Accepts(typed)) {
    emit InputRefused(Characters(typed));
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void InputField::inputMethodEvent(QInputMethodEvent* event) {
  if (!Accepts(event->commitString())) {
    emit InputRefused(Characters(event->commitString()));
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X selection.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      RefusesPaste(true)) {
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void InputField::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  if (!Accepts(dropped)) {
    emit InputRefused(Characters(dropped));
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}

// The line edit's own menu, in the desktop's language, whose 「貼り付け」
// checks the length first.
void InputField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The line edit names its paste action by its (translated) caption.
  const QString paste_caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (!action->text().startsWith(paste_caption)) continue;
    disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
    connect(action, &QAction::triggered, this, [this] {
      if (!RefusesPaste(false)) paste();
    });
  }
  menu->popup(event->globalPos());
}

}  // namespace ui
