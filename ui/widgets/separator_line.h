#pragma once

#include <QFrame>

namespace ui {

// A horizontal separator line, one pixel high at any scale factor, in the
// desktop's text colour. Screen readers are told it is a separator.
class SeparatorLine : public QFrame {
  Q_OBJECT

 public:
  explicit SeparatorLine(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
