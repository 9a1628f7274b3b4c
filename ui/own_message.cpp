#include "own_message.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ui {

OwnMessages::OwnMessages(QWidget& window) : window_(window) {}

// What a warning says may quote what the user typed, so every label of it
// shows plain text: nothing pasted can become markup, a link or an image.
void OwnMessages::Show(const QString& text, const QString& informative_text, bool select_field) {
  QMessageBox message(QMessageBox::Warning, window_.windowTitle(), text, QMessageBox::Ok, &window_);
  message.setTextFormat(Qt::PlainText);
  message.setInformativeText(informative_text);
  for (QLabel* label : message.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  WidenToFit(message);
  LendActivation();
  select_on_return_ = select_field;
  message.exec();
  if (focus_after_own_message_) focus_after_own_message_->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(focus_after_own_message_.data());
      field != nullptr && select_field) {
    field->selectAll();
  }
}

void OwnMessages::LendActivation() {
  focus_after_own_message_ = QApplication::focusWidget();
  select_on_return_ = false;
}

void OwnMessages::AfterActivation(QWidget* returned) const {
  if (auto* field = qobject_cast<QLineEdit*>(returned); field != nullptr && select_on_return_) {
    QTimer::singleShot(0, field, [field] { field->selectAll(); });
  }
}

// Wide enough for the title in the window's frame and for each line of the
// text without a break inside a word (Japanese breaks between any two
// characters), up to most of the screen.
void OwnMessages::WidenToFit(QMessageBox& message) const {
  const QScreen* screen = window_.screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  const int most = available.isValid() ? available.width() * 4 / 5 : 1000;
  for (QLabel* label : message.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    int widest = 0;
    for (const QString& line : label->text().split('\n')) {
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line) + 2);
    }
    label->setMinimumWidth(std::min(widest, most));
  }
  // The frame's title bar also holds the icon and the close button.
  constexpr int kTitleBarButtons = 160;
  const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                        .horizontalAdvance(message.windowTitle()) +
                    kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(message.layout())) {
    grid->addItem(
        new QSpacerItem(std::min(title, most), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace ui
