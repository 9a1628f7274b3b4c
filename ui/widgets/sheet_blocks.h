#pragma once

#include <QWidget>
#include <vector>

namespace ui {

// A block of the sheet (基本データ, 1室家賃設定, …) as one group for screen
// readers: its fields and captions are its children. It covers the laid-out
// area at its origin, so its children keep the area's coordinates, and
// takes the pointer only over its own controls, so the blocks never hide
// one another. It draws nothing of its own.
class SheetBlock : public QWidget {
  Q_OBJECT

 public:
  SheetBlock(const QString& name, QWidget& area);
};

// The blocks of the laid-out area, each named as a reader hears it, and
// where a control goes: into the block around its place, or the area
// itself for the controls outside every block (the title, the legend, the
// note and the button).
class SheetBlocks {
 public:
  explicit SheetBlocks(QWidget& area);

  QWidget& HomeOf(const QRect& place);
  // Once the controls are in: each block takes the pointer over them.
  void Close();

 private:
  QWidget& area_;
  std::vector<std::pair<QRect, SheetBlock*>> blocks_;
};

}  // namespace ui
