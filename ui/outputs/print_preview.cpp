#include "ui/outputs/print_preview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "ui/widgets/command_keys.h"
#include "ui/widgets/focus_outline.h"
#include "ui/widgets/secondary_window.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"
#include "wording/page_text.h"

namespace ui {
namespace {

// A command of Qt's preview, found by the text Qt gives it (its English
// source, translated as Qt translates it), renamed in the program's words,
// with its access key (Alt and the letter) and its keys.
struct PreviewCommand {
  const char* qt_text;
  std::string_view name;
  char access_key;
  QList<QKeySequence> keys;
};

std::vector<PreviewCommand> PreviewCommands() {
  using Keys = QList<QKeySequence>;
  return {
      {"Print", plan::kPreviewPrint, 'P', Keys{QKeySequence::Print}},
      {"Page setup", plan::kPreviewPageSetup, 'S',
       Keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}},
      // Ctrl+= too: on most keyboards 「+」 needs the shift key.
      {"Zoom in", plan::kPreviewZoomIn, 'I',
       Keys{QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {"Zoom out", plan::kPreviewZoomOut, 'O', Keys{QKeySequence::ZoomOut}},
      {"Fit width", plan::kPreviewFitWidth, 'W', Keys{}},
      {"Fit page", plan::kPreviewFitPage, 'F', Keys{QKeySequence(Qt::CTRL | Qt::Key_0)}},
      {"First page", plan::kPreviewFirstPage, 'H', Keys{QKeySequence(Qt::CTRL | Qt::Key_Home)}},
      {"Previous page", plan::kPreviewPreviousPage, 'B', Keys{QKeySequence(Qt::Key_PageUp)}},
      {"Next page", plan::kPreviewNextPage, 'N', Keys{QKeySequence(Qt::Key_PageDown)}},
      {"Last page", plan::kPreviewLastPage, 'E', Keys{QKeySequence(Qt::CTRL | Qt::Key_End)}},
      {"Portrait", plan::kPreviewPortrait, 'R', Keys{}},
      {"Landscape", plan::kPreviewLandscape, 'L', Keys{}},
      {"Show single page", plan::kPreviewSinglePage, '1', Keys{}},
      {"Show facing pages", plan::kPreviewFacingPages, '2', Keys{}},
      {"Show overview of all pages", plan::kPreviewAllPages, 'A', Keys{}},
  };
}

// The keys a tooltip names: the command's own, Return for the print, then
// the access key.
QString KeysText(const QList<QKeySequence>& keys, bool prints, const QKeySequence& access_key) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
  if (prints) texts << QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText);
  texts << access_key.toString(QKeySequence::NativeText);
  return texts.join(", ");
}

// The page number, the zoom and the pages, named for screen readers: Qt
// leaves them nameless. The zoom is the toolbar's combo box, with a line
// edit of its own; the page number the other line edit.
void NameFields(QDialog& preview, QToolBar* toolbar) {
  // The pages are Qt's preview widget, known by its class's name: the
  // program does not link the printing module's library.
  for (QWidget* pages : preview.findChildren<QWidget*>()) {
    if (!pages->inherits("QPrintPreviewWidget")) continue;
    pages->setAccessibleName(ToQString(plan::kPreviewPagesName));
    for (QGraphicsView* view : pages->findChildren<QGraphicsView*>())
      view->setAccessibleName(pages->accessibleName());
  }
  if (toolbar == nullptr) return;
  QLineEdit* zoom_edit = nullptr;
  if (auto* zoom = toolbar->findChild<QComboBox*>()) {
    zoom->setAccessibleName(ToQString(plan::kPreviewZoomName));
    zoom_edit = zoom->lineEdit();
    if (zoom_edit != nullptr) zoom_edit->setAccessibleName(zoom->accessibleName());
  }
  for (QLineEdit* edit : toolbar->findChildren<QLineEdit*>()) {
    if (edit != zoom_edit) edit->setAccessibleName(ToQString(plan::kPreviewPageNumberName));
  }
}

// Return prints, as a dialog's default button would; on a focused button
// it presses that button, and in the page number or the zoom field it only
// applies what was typed there. It sees the keys the preview's widgets
// leave to the preview, as the dialog's own handling of keys would.
class ReturnPrints : public QObject {
 public:
  ReturnPrints(QDialog& preview, QAbstractButton* print) : QObject(&preview), print_(print) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter) return false;
    QWidget* focus = static_cast<QWidget*>(watched)->focusWidget();
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
      button->click();
    } else if (qobject_cast<QLineEdit*>(focus) == nullptr &&
               qobject_cast<QComboBox*>(focus) == nullptr && print_ != nullptr) {
      print_->click();
    }
    event->accept();
    return true;
  }

 private:
  QPointer<QAbstractButton> print_;
};

// As large as the screen lets it be, and its toolbar whole: on a small
// screen (800×600) its buttons, print among them, would otherwise hide
// behind the toolbar's 「»」.
void FitToScreen(QDialog& preview) {
  const QScreen* shown_on = preview.screen();
  if (shown_on == nullptr) return;
  const QRect available = shown_on->availableGeometry();
  // The window frame's borders and title bar.
  constexpr int kFrame = 16;
  constexpr int kTitleBar = 48;
  preview.resize(std::min(1100, available.width() - kFrame),
                 std::min(850, available.height() - kTitleBar));
  for (QToolBar* toolbar : preview.findChildren<QToolBar*>()) {
    if (toolbar->sizeHint().width() > preview.width()) toolbar->setIconSize(QSize(16, 16));
  }
}

}  // namespace

void MakePreviewUsableByKeyboard(QDialog& preview) {
  QAbstractButton* print = nullptr;
  auto* toolbar = preview.findChild<QToolBar*>();
  if (toolbar != nullptr) {
    for (const PreviewCommand& command : PreviewCommands()) {
      const QString qt_text = QCoreApplication::translate("QPrintPreviewDialog", command.qt_text);
      const auto actions = toolbar->actions();
      const auto found = std::find_if(actions.begin(), actions.end(),
                                      [&](const QAction* a) { return a->text() == qt_text; });
      if (found == actions.end()) continue;
      QAction* action = *found;
      auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
      if (button == nullptr) continue;
      const bool prints = command.name == plan::kPreviewPrint;
      if (prints) print = button;
      const QString name = ToQString(command.name);
      action->setText(name);
      // The button takes the action's icon text: with the access key there,
      // Alt and the letter press it. Only the icon shows; the tooltip names
      // the letter, and a reader hears it with the name, as 「印刷(P)」.
      action->setIconText(ToQString(plan::WithAccessKey(command.name, command.access_key)));
      action->setToolTip(ToQString(plan::CommandWithKeys(
          command.name,
          ToUtf8(KeysText(command.keys, prints, QKeySequence::mnemonic(action->iconText()))))));
      // A toolbar's buttons skip the focus by default: here they are the
      // only way to some commands without a mouse.
      button->setFocusPolicy(Qt::TabFocus);
      OutlineFocus(*button);
      if (command.keys.isEmpty()) continue;
      // The keys press the button, not the action: Qt zooms on the zoom
      // buttons' clicks, not on their actions.
      auto* keys = new QAction(name, &preview);
      keys->setShortcuts(command.keys);
      preview.addAction(keys);
      QObject::connect(keys, &QAction::triggered, button, [button] { button->click(); });
    }
  }
  NameFields(preview, toolbar);
  preview.installEventFilter(new ReturnPrints(preview, print));
  // The page number and the zoom are fields: Alt with a letter is a
  // button's access key there, never typed.
  KeepCommandKeysFromTyping();
  // Esc, as in any dialog, and Ctrl+W close it, and the plan window is
  // active again with the caret where it was.
  CloseByKeyboard(preview);
  FitToScreen(preview);
}

}  // namespace ui
