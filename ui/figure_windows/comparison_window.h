#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "plan_io/plan_file.h"
#include "ui/figure_windows/comparison_table_model.h"
#include "wording/comparison_text.h"

class QAction;
class QFileSystemWatcher;
class QPushButton;
class QTableView;

namespace ui {

class ComparisonChart;
class StatusAnnouncement;

// The window 「計画の比較」: several plans side by side, one column each, the
// first the reference the others are measured against, and below them a
// chart of each plan's cumulative after-tax cash flow over the years. Its columns are
// the plans of the open plan windows, which follow their windows as those
// calculate, and plan files added with 「ファイルを追加…」, calculated as
// they stand. A column can be removed and moved; the marks of difference
// are drawn up again against whichever plan stands first.
//
// The table is a table with its headers for screen readers; Tab reaches
// the buttons and the table, the arrow keys every cell. 「Excel形式で保存…」
// asks for the columns as a workbook. What could not be
// added is said in the window's status line (a notification readers
// announce). Esc or Ctrl+W puts the window away; its columns stay for the
// next time it is opened. It is never larger than the screen: what does not
// fit scrolls, and whatever takes the keyboard is brought into view.
class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonWindow(QWidget* parent = nullptr);

  // The plan of an open plan window (source), new or as it now stands. A
  // new one joins at the end while there is room, and waits for a column
  // to leave while there is none (the status line names the plans left
  // out); a window whose column the user removed stays out until
  // IncludeAgain. file_path is the file the window holds, if any: shown
  // once, as the window's plan, it takes the place of the file's column.
  void PutWindowPlan(const QObject* source, const QString& file_path, plan::ComparedPlan compared);
  // The window closed: its column leaves, and the first plan waiting for a
  // column takes its place.
  void RemoveWindowPlan(const QObject* source);
  // The window asks for its plan again (the comparison opened from it).
  void IncludeAgain(const QObject* source);

  // Reads the plan files and adds each as a column; a file that cannot be
  // read, one already compared, and those beyond the most columns are
  // left out, and the status line says which and why. A file's column is
  // read again whenever the file changes on disk.
  void AddFiles(const QStringList& paths);
  // Reads the files of the file columns again where they changed; the
  // watch on the files does it by itself.
  void ReadFilesAgain();

  void RemoveColumn(int column);
  // Moves a column to another place; the marks follow the new first column.
  void MoveColumn(int column, int to);

  // The table as tab-separated text, onto the clipboard.
  void CopyAsText() const;

  std::vector<plan::ComparedPlan> Plans() const;
  // The columns' titles as Plans() gives them.
  std::vector<std::string> Titles() const;
  QTableView* Table() const { return table_; }
  // The status line's text: why something was not added; empty otherwise.
  QString StatusText() const;

  // Shown beside the plan window it was opened from the first time;
  // brought to the front.
  void OpenBeside(const QWidget& plan_window);
  // The chart in 「見やすい配色」's colours or the sheet's own, as the plan
  // windows were last switched; a high-contrast palette is followed
  // whatever the choice.
  void SetReadableColours(bool readable);

 signals:
  // The user asked for the comparison on paper (「印刷…」, Ctrl+P) or as a
  // PDF file (「PDFに保存…」, Ctrl+S); what prints and saves it answers.
  // Never while there are no columns.
  void PrintAsked();
  void SavePdfAsked();
  // The user asked for the columns as an Excel workbook (「Excel形式で保存…」);
  // what saves it answers. Never while there are no columns.
  void SaveWorkbookAsked();

 protected:
  void FitColumns(const ComparisonTableModel::Change& change);
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Column {
    const QObject* source = nullptr;  // the plan window, or none for a file
    std::string file;                 // the plan's file as the file system's bytes, or none
    plan::ComparedPlan plan;
    // A file's column: the file as it was read last (none when it could
    // not be read), and what its header says of where it comes from.
    std::optional<plan::PlanFile> read;
    QString note;
    // A window's column that took the place of a file the user added: that
    // file, by the path it was added by, stands again as its own column when
    // the window lets it go; empty for none.
    std::string added_file;
    // The plan's column as last drawn up, kept until its plan changes, so
    // that a keystroke in one plan window draws up that plan alone.
    struct Drawn {
      plan::ComparedColumn column;
      std::uint64_t number;  // a number no other column drawn up has
      // Its cells in words as last shown, and the number of the first
      // column's drawing they were measured against (0: it is the first).
      std::optional<std::vector<plan::ComparisonCell>> cells;
      std::uint64_t cells_against;
    };
    std::optional<Drawn> drawn;
  };

  // The column of a file the user added, as it was read.
  static Column FileColumn(const std::string& path,
                           const std::variant<plan::PlanFile, plan::ReadFailure>& read);

  void AskForFiles();
  // Whether a column or a waiting plan already shows the file at path.
  bool Shows(const std::string& path) const;
  // The file columns' files, and their folders (a save replaces a file by
  // a new one), are watched.
  void WatchFiles();
  // The files of the file columns, in order.
  std::vector<std::string> FileColumns() const;
  // Plans waiting for a column take the columns free, in order.
  void FillFreeColumns();
  void ShowStatus();
  void ShowColumns(int current_column);
  void UpdateButtons();
  void DrawChart();
  int CurrentColumn() const;
  void ColumnMenu(const QPoint& global_position, int column);

  std::vector<Column> columns_;
  // The plans of windows that found no free column, in the order they came.
  std::vector<Column> waiting_;
  std::set<const QObject*> removed_;
  // What the status line said about the files last added.
  QStringList added_notes_;
  QFileSystemWatcher* watcher_ = nullptr;
  ComparisonTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  ComparisonChart* chart_ = nullptr;
  // Each plan's line as the table was last drawn up, kept for the chart
  // to be drawn again in new colours without drawing up the plans again.
  struct ChartLine {
    std::string title;
    std::vector<double> cumulative;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
  };
  std::vector<ChartLine> chart_lines_;
  // The cell (column, row) the keyboard goes back to when the window is
  // shown again, kept while it is put away.
  std::optional<QPoint> kept_cell_;
  // A change that came while the window was put away: its rows are drawn
  // up when it shows again, the keyboard in the column asked for last (a
  // table tells screen readers of the cell it is put on, shown or not).
  std::optional<int> pending_column_;
  // Whether the chart has been drawn since it was made.
  bool chart_drawn_ = false;
  std::uint64_t columns_drawn_ = 0;
  bool readable_colours_ = false;
  StatusAnnouncement* status_ = nullptr;
  QWidget* empty_note_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* left_ = nullptr;
  QPushButton* right_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* save_pdf_ = nullptr;
  QAction* copy_key_ = nullptr;
  QAction* print_key_ = nullptr;
  QAction* save_pdf_key_ = nullptr;
  QPushButton* save_workbook_ = nullptr;
  bool placed_ = false;
};

}  // namespace ui
