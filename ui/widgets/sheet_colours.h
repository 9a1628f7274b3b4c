#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "ui/widgets/sheet_looks.h"

class QAction;
class QWidget;

namespace ui {

class CalculateButton;

// The colours a window's sheet is drawn in: its own look, 「見やすい配色」
// when the user chose it (kept in the settings for the next window and the
// next run), or the desktop's own colours while its palette is a
// high-contrast one, followed as the desktop changes it.
class SheetColours : public QObject {
  Q_OBJECT

 public:
  // Draws the controls of the laid-out area, built from SheetControls(),
  // in the chosen look, and follows the palette of the window.
  SheetColours(QWidget& window, QWidget& area);

  // 「表示」 → 「見やすい配色」, checkable.
  QAction* ReadableAction() const { return readable_; }

  SheetLook Look() const { return look_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget& window_;
  QAction* readable_;
  // The controls of fixed colours, with the colours the sheet describes.
  std::vector<std::pair<QWidget*, FixedColours>> fixed_;
  CalculateButton* button_ = nullptr;
  SheetLook look_ = SheetLook::Default;
};

}  // namespace ui
