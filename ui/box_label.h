#pragma once

#include <QLabel>

namespace ui {

// A label as the window draws its fields and captions: plain text, a
// background and text colour of its own, and optionally a single black
// border. It never takes the keyboard focus. However long its text, it lays
// out only the part that can show, so a pasted megabyte stays responsive.
class BoxLabel : public QLabel {
  Q_OBJECT

 public:
  BoxLabel(bool bordered, Qt::Alignment alignment, QWidget* parent);

  void SetColours(const QColor& background, const QColor& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString VisibleText() const;

  bool bordered_;
};

}  // namespace ui
