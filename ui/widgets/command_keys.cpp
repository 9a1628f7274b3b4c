#include "ui/widgets/command_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace ui {
namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

// Whether the widget inserts the text of the keys it is given. A combo box
// and a spin box have the keyboard themselves and hand the keys on to
// their line edit unfiltered.
bool TakesText(const QObject* widget) {
  if (qobject_cast<const QLineEdit*>(widget) != nullptr) return true;
  if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr) return true;
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
  if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) return !edit->isReadOnly();
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) return !edit->isReadOnly();
  return false;
}

class CommandKeysWithoutText : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().isEmpty() || !key->modifiers().testAnyFlags(kCommandModifiers) ||
        !TakesText(watched)) {
      return false;
    }
    QKeyEvent without_text(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                           key->nativeVirtualKey(), key->nativeModifiers(), QString(),
                           key->isAutoRepeat(), key->count(), key->device());
    // Delivered as any key is, to the field and, when it ignores it, to
    // the widgets around it; the key with its text goes no further.
    QCoreApplication::sendEvent(watched, &without_text);
    event->accept();
    return true;
  }
};

}  // namespace

void KeepCommandKeysFromTyping() {
  static QPointer<QObject> installed;
  if (installed != nullptr || qApp == nullptr) return;
  installed = new CommandKeysWithoutText(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace ui
