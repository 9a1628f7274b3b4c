#include "ui/main_window/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "project_identity.h"
#include "ui/widgets/secondary_window.h"
#include "ui/widgets/text_conversion.h"
#include "ui/widgets/viewport_focus_ring.h"
#include "wording/document_text.h"
#include "wording/help_text.h"

namespace ui {
namespace {

// The help's text, read with the keyboard: a caret the arrow keys move, as
// a screen reader's caret goes, the text unchanged; and a ring round the
// text while it has the focus, as an edit box shows it.
class HelpText : public WithViewportFocusRing<QPlainTextEdit> {
 public:
  explicit HelpText(QWidget* parent) : WithViewportFocusRing<QPlainTextEdit>(parent) {
    setObjectName("HelpText");
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  }
};

}  // namespace

QWidget& ShowHelp(QWidget& window) {
  auto* help = window.findChild<QDialog*>("HelpWindow", Qt::FindDirectChildrenOnly);
  if (help == nullptr) {
    help = new QDialog(&window);
    help->setObjectName("HelpWindow");
    help->setWindowTitle(ToQString(plan::kHelpTitle));
    auto* text = new HelpText(help);
    text->setAccessibleName(ToQString(plan::kHelpTitle));
    text->setPlainText(ToQString(plan::HelpText()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help);
    buttons->button(QDialogButtonBox::Close)
        ->setText(ToQString(plan::WithAccessKey(plan::kCloseButton, 'C')));
    QObject::connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::close);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Wide enough for a line of the rules, and within a small screen.
    const QRect screen =
        window.screen() != nullptr ? window.screen()->availableGeometry() : QRect(0, 0, 800, 600);
    help->resize(std::min(760, screen.width() * 9 / 10), std::min(640, screen.height() * 9 / 10));
    CloseByKeyboard(*help);
  }
  help->show();
  help->raise();
  help->activateWindow();
  help->findChild<QPlainTextEdit*>("HelpText")->setFocus(Qt::OtherFocusReason);
  return *help;
}

void ShowAbout(QWidget& window) {
  QMessageBox about(QMessageBox::Information, ToQString(plan::kAboutCommand),
                    ToQString(plan::AboutText(project::kVersion)), QMessageBox::Ok, &window);
  about.setTextFormat(Qt::PlainText);
  about.setIconPixmap(window.windowIcon().pixmap(64, 64));
  about.button(QMessageBox::Ok)->setText(ToQString(plan::WithAccessKey(plan::kOkButton, 'O')));
  about.exec();
}

}  // namespace ui
