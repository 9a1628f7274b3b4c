#pragma once

#include <QLineEdit>
#include <optional>

#include "plan_io/field_limit.h"
#include "ui/widgets/sheet_looks.h"

namespace ui {

// A pink input field: right-aligned text, black on pink on any desktop
// palette, or as a look of the sheet draws it.
//
// Its text is held to kMaxLength characters, far above the few hundred
// digits any number can mean: the line edit lays out its whole text on
// every paint, and a field holding millions of characters would freeze the
// window. A paste, drop or keystroke that would pass the limit is refused
// whole, the field unchanged, and InputRefused says so; nothing is ever cut
// silently.
class InputField : public QLineEdit {
  Q_OBJECT

 public:
  // In characters: an emoji, two UTF-16 units in a QString, counts one.
  static constexpr qsizetype kMaxLength = plan::kFieldMaxLength;

  // How many characters a text holds, an emoji one like a digit.
  static qsizetype Characters(const QString& text);

  explicit InputField(QWidget* parent);

  // The field's colours in a look of the sheet, with the border and focus
  // ring of the look where it draws its own.
  void SetColours(const DrawnColours& colours);

  // Whether inserting the text in place of the selection keeps the field
  // within kMaxLength.
  bool Accepts(const QString& inserted) const;

 signals:
  // An insertion of `length` characters was refused.
  void InputRefused(qsizetype length);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Checks a paste from the clipboard or the X selection before the line
  // edit takes it.
  bool RefusesPaste(bool from_selection);

  // None: the style's own frame and focus frame.
  std::optional<DrawnColours> frame_;
};

}  // namespace ui
