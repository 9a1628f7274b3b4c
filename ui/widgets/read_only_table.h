#pragma once

#include <QString>

#include "ui/widgets/sheet_looks.h"

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace ui {

// A table of figures that is read, never edited: named and described for
// screen readers, one cell selected at a time; Tab leaves it and the arrow
// keys, Home, End and the page keys walk it; a ring inside its edge shows
// that it has the focus; a reader hears the cell the keyboard is on as it
// comes in; its columns as wide as their contents. Its cells are drawn in
// the colours of ui/table_colours for the palette in use, the cell the
// keyboard is on within a ring.
QTableView* NewReadOnlyTable(QAbstractItemModel& model, QWidget* parent, const QString& object_name,
                             const QString& name, const QString& description);

// The look a table made by NewReadOnlyTable is drawn in; the sheet's own
// until set.
void SetTableLook(QTableView& table, SheetLook look);

}  // namespace ui
