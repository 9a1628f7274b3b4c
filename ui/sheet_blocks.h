#pragma once

#include <QWidget>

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

  // Takes in a control of the area; the block's reach grows to cover it.
  void TakeIn(QWidget& control);
};

// Groups the controls of the laid-out area into its blocks, each named as
// a reader hears it. Controls outside every block (the title, the legend,
// the note and the button) stay where they are.
void GroupIntoBlocks(QWidget& area);

}  // namespace ui
