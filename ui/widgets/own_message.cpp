#include "ui/widgets/own_message.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {

OwnMessages::OwnMessages(QWidget& window) : window_(window) {}

// What a warning says may quote what the user typed, so every label of it
// shows plain text: nothing pasted can become markup, a link or an image.
void OwnMessages::Show(const QString& text, const QString& informative_text, bool select_field) {
  QMessageBox message(QMessageBox::Warning, Title(), text, QMessageBox::Ok, &window_);
  message.button(QMessageBox::Ok)->setText(ToQString(plan::WithAccessKey(plan::kOkButton, 'O')));
  Run(message, informative_text, select_field);
}

// The window's title as it shows, without the place of the modified mark
// (a typed "[*]" is written doubled).
QString OwnMessages::Title() const {
  QString title = window_.windowTitle();
  if (title.endsWith("[*]") && !title.endsWith("[*][*]")) title.chop(3);
  return title.replace("[*][*]", "[*]");
}

void OwnMessages::Run(QMessageBox& box, const QString& informative_text, bool select_field) {
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(informative_text);
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  WidenToFit(box);
  KeepCaretForDialog();
  select_on_return_ = select_field;
  box.exec();
  if (focus_after_own_message_) focus_after_own_message_->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(focus_after_own_message_.data());
      field != nullptr && select_field) {
    field->selectAll();
  }
}

int OwnMessages::Ask(const QString& text, const QString& informative_text,
                     const QStringList& answers) {
  QMessageBox question(QMessageBox::Question, Title(), text, QMessageBox::NoButton, &window_);
  QList<QPushButton*> buttons;
  for (qsizetype i = 0; i < answers.size(); ++i) {
    const bool last = i + 1 == answers.size();
    buttons << question.addButton(answers[i],
                                  last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  }
  if (!buttons.isEmpty()) {
    question.setDefaultButton(buttons.front());
    question.setEscapeButton(buttons.back());
  }
  Run(question, informative_text, false);
  const auto chosen = buttons.indexOf(qobject_cast<QPushButton*>(question.clickedButton()));
  return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(answers.size()) - 1;
}

void OwnMessages::KeepCaretForDialog() {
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
