#pragma once

#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace ui {

// A table of figures that is read, never edited: named and described for
// screen readers, one cell selected at a time; Tab leaves it and the arrow
// keys, Home, End and the page keys walk it; a ring inside its edge shows
// that it has the focus; a reader hears the cell the keyboard is on as it
// comes in; its columns as wide as their contents.
QTableView* NewReadOnlyTable(QAbstractItemModel& model, QWidget* parent, const QString& object_name,
                             const QString& name, const QString& description);

}  // namespace ui
