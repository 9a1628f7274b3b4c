/*
 * Keeps a list of compared plans and shows it as a table with a chart below. Columns come from
 * plan windows, matched by their source pointer, or from files, whose source is null; the user can
 * remove and reorder both kinds. Each change to columns_ ends in ShowColumns, which refills the
 * model, puts the current cell back, sets the buttons and redraws the chart. The buttons act on
 * the table's current column, the context menu on the column it was opened over. Printing, the PDF
 * and the workbook leave the window as signals for others to answer.
 */
#include "ui/comparison_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "plan_io/compared_file.h"
#include "plan_io/plan_file.h"
#include "plan_io/read_failure_text.h"
#include "project_identity.h"
#include "ui/accessible_roles.h"
#include "ui/beside_window.h"
#include "ui/comparison_line_looks.h"
#include "ui/comparison_table_model.h"
#include "ui/form_layout.h"
#include "ui/japanese_fonts.h"
#include "ui/projection_chart_library.h"
#include "ui/read_only_table.h"
#include "ui/secondary_window.h"
#include "ui/status_announcement.h"
#include "ui/text_conversion.h"
#include "wording/comparison_window_text.h"
#include "wording/document_text.h"
#include "wording/projection_window_text.h"
#include "wording/read_failure.h"
#include "wording/workbook_text.h"

namespace ui {
namespace {

// The size the window asks for the first time, as far as the screen lets it:
// room for six columns and a good part of the rows.
constexpr QSize kFirstSize(1000, 720);

// The access key is worked into the caption here, so ColumnMenu can use the same command texts
// without one.
QPushButton* Button(std::string_view caption, char key, QWidget* parent) {
  return new QPushButton(ToQString(plan::WithAccessKey(caption, key)), parent);
}

// The widest a plan's column grows, in the window's font: a long name is cut
// in its header (whole in the header's tooltip and for a screen reader), so
// that the other plans stay in sight; the widest figure with its difference
// fits well within it.
constexpr int kWidestColumnInCharacters = 12;

// A file's path as the comparison tells files apart: the same file by any
// path, a link or a relative one, is one path.
QString ComparedFilePath(const QString& path) {
  // A plan window without a file passes an empty path. It stays empty, because QFileInfo defines
  // no absolute path for it, and so it equals no added file's path.
  if (path.isEmpty()) return {};
  const QFileInfo info(path);
  // canonicalFilePath is empty for a file that does not exist; the absolute path then stands in,
  // so that the column still has something to be compared by.
  return info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
}

}  // namespace

// The order matters: ShowColumns at the end uses the buttons, the key actions, the empty note, the
// model, the table and the chart, so these must be made before it runs.
ComparisonWindow::ComparisonWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  ReadAsWindow(*this);
  setObjectName("ComparisonWindow");
  setWindowTitle(ToQString(plan::kComparisonTitle));
  setFont(JapaneseFont(kFieldFont));
  auto* column = new QVBoxLayout(this);

  auto* buttons = new QHBoxLayout();
  add_ = Button(plan::kAddPlanFilesCommand, 'A', this);
  add_->setObjectName("AddPlanFiles");
  remove_ = Button(plan::kRemoveColumnCommand, 'D', this);
  remove_->setObjectName("RemoveColumn");
  left_ = Button(plan::kMoveColumnLeftCommand, 'L', this);
  left_->setObjectName("MoveColumnLeft");
  right_ = Button(plan::kMoveColumnRightCommand, 'R', this);
  right_->setObjectName("MoveColumnRight");
  copy_ = Button(plan::kCopyComparisonCommand, 'C', this);
  copy_->setObjectName("CopyComparison");
  print_ = Button(plan::kPrintCommand, 'P', this);
  print_->setObjectName("PrintComparison");
  save_pdf_ = Button(plan::kSavePdfCommand, 'F', this);
  save_pdf_->setObjectName("SaveComparisonPdf");
  save_workbook_ = Button(plan::kSaveWorkbookCommand, 'E', this);
  save_workbook_->setObjectName("SaveComparisonWorkbook");
  for (QPushButton* button :
       {add_, remove_, left_, right_, copy_, print_, save_pdf_, save_workbook_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  column->addLayout(buttons);
  connect(add_, &QPushButton::clicked, this, &ComparisonWindow::AskForFiles);
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveColumn(CurrentColumn()); });
  // Both numbers are taken before anything moves: with column 2 current this is MoveColumn(2, 1).
  // From column 0 the target is -1, which MoveColumn refuses.
  connect(left_, &QPushButton::clicked, this,
          [this] { MoveColumn(CurrentColumn(), CurrentColumn() - 1); });
  connect(right_, &QPushButton::clicked, this,
          [this] { MoveColumn(CurrentColumn(), CurrentColumn() + 1); });
  connect(copy_, &QPushButton::clicked, this, &ComparisonWindow::CopyAsText);
  connect(save_workbook_, &QPushButton::clicked, this, &ComparisonWindow::SaveWorkbookAsked);

  // The copy's key, as the plan window's 「計画表をコピー」, wherever the
  // keyboard is in the window.
  copy_key_ = new QAction(this);
  copy_key_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy_key_->setShortcutContext(Qt::WindowShortcut);
  // An action's shortcut works only once the action belongs to a widget; without this the key
  // would do nothing.
  addAction(copy_key_);
  connect(copy_key_, &QAction::triggered, this, &ComparisonWindow::CopyAsText);

  // Printing and the PDF, by their buttons or, as in the plan window, by
  // their keys wherever the keyboard is in the window.
  print_key_ = new QAction(this);
  print_key_->setShortcut(QKeySequence::Print);
  save_pdf_key_ = new QAction(this);
  save_pdf_key_->setShortcut(QKeySequence::Save);
  for (QAction* key : {print_key_, save_pdf_key_}) {
    key->setShortcutContext(Qt::WindowShortcut);
    addAction(key);
  }
  // Button and key are wired straight to the same signal, so whoever answers it need not know
  // which was used.
  connect(print_, &QPushButton::clicked, this, &ComparisonWindow::PrintAsked);
  connect(print_key_, &QAction::triggered, this, &ComparisonWindow::PrintAsked);
  connect(save_pdf_, &QPushButton::clicked, this, &ComparisonWindow::SavePdfAsked);
  connect(save_pdf_key_, &QAction::triggered, this, &ComparisonWindow::SavePdfAsked);

  status_ = new StatusAnnouncement(this);
  status_->setObjectName("ComparisonStatus");
  status_->setWordWrap(true);
  // While the line is hidden StatusText gives an empty string, whatever text the label holds.
  status_->hide();
  column->addWidget(status_);

  auto* empty = new QLabel(ToQString(plan::kComparisonEmptyNote), this);
  empty->setTextFormat(Qt::PlainText);
  empty->setWordWrap(true);
  empty_note_ = empty;
  column->addWidget(empty_note_);

  model_ = new ComparisonTableModel(this);
  table_ = NewReadOnlyTable(*model_, this, "ComparisonTable", ToQString(plan::kComparisonTableName),
                            ToQString(plan::kComparisonTableDescription));
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->horizontalHeader()->setTextElideMode(Qt::ElideRight);
  // The limit is the width of twelve copies of one character in the table's font, so it grows with
  // the font. It is measured once, here.
  table_->horizontalHeader()->setMaximumSectionSize(
      table_->fontMetrics().horizontalAdvance(QString(kWidestColumnInCharacters, QChar(0x6848))));
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports this position in its viewport's coordinates, hence the mapping through
  // the viewport. Where no cell lies under the point, the menu is for the current column.
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = table_->indexAt(at);
    ColumnMenu(table_->viewport()->mapToGlobal(at),
               index.isValid() ? index.column() : CurrentColumn());
  });
  connect(table_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            // Beside the last header logicalIndexAt gives -1, for which ColumnMenu opens nothing.
            ColumnMenu(table_->horizontalHeader()->mapToGlobal(at),
                       table_->horizontalHeader()->logicalIndexAt(at));
          });
  // The connection is to the selection model the table has now. Setting another model on the table
  // would replace it and lose the connection, which is why ShowColumns refills the same model.
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &ComparisonWindow::UpdateButtons);
  // Stretch 2 here against 1 for the chart: of the spare height the table gets two parts in three.
  column->addWidget(table_, 2);

  // The chart can be missing. A label then says so in its place, chart_ stays null, and DrawChart
  // returns at once.
  chart_ = NewComparisonChart(this);
  if (chart_ != nullptr) {
    QWidget* chart = chart_->Widget();
    chart->setAccessibleName(ToQString(plan::kComparisonChartName));
    chart->setAccessibleDescription(ToQString(plan::kComparisonChartDescription));
    chart->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(chart, 1);
  } else {
    auto* missing = new QLabel(ToQString(plan::kProjectionChartUnavailable), this);
    missing->setTextFormat(Qt::PlainText);
    missing->setWordWrap(true);
    column->addWidget(missing);
  }

  CloseByKeyboard(*this);
  // There are no columns yet, so -1 selects no cell; the call brings up the empty note and turns
  // off the buttons that need a column.
  ShowColumns(-1);
  // The keyboard starts in the table, as the other figure windows start on
  // their first figure: the arrow keys read the plans at once.
  table_->setFocus(Qt::OtherFocusReason);
}

// Gives copies in column order, without their sources and file paths; the table and the clipboard
// text are both made from them.
std::vector<plan::ComparedPlan> ComparisonWindow::Plans() const {
  std::vector<plan::ComparedPlan> plans;
  plans.reserve(columns_.size());
  for (const Column& c : columns_) plans.push_back(c.plan);
  return plans;
}

QString ComparisonWindow::StatusText() const {
  // isVisible is also false while the window itself is not shown, so a message is readable here
  // only when the window is on screen.
  return status_->isVisible() ? status_->text() : QString();
}

// A known source is updated in its place, even when the comparison is full; a new one goes to the
// end. source must not be null, since null marks the columns that came from files and would match
// one of them.
void ComparisonWindow::PutWindowPlan(const QObject* source, const QString& file_path,
                                     plan::ComparedPlan compared) {
  const auto found = std::find_if(columns_.begin(), columns_.end(),
                                  [source](const Column& c) { return c.source == source; });
  if (found != columns_.end()) {
    found->file = ComparedFilePath(file_path);
    found->plan = std::move(compared);
  } else {
    // A window turned away for want of room is not put into removed_, so a later call can still
    // add it once a column is free.
    if (removed_.contains(source) || columns_.size() >= plan::kMostComparedPlans) return;
    columns_.push_back({source, ComparedFilePath(file_path), std::move(compared)});
  }
  ShowColumns(CurrentColumn());
}

void ComparisonWindow::RemoveWindowPlan(const QObject* source) {
  // Forgotten even when the window has no column: sources are compared by address, and a later
  // window at the same address would otherwise be kept out.
  removed_.erase(source);
  const auto found = std::find_if(columns_.begin(), columns_.end(),
                                  [source](const Column& c) { return c.source == source; });
  if (found == columns_.end()) return;
  const int at = static_cast<int>(found - columns_.begin());
  columns_.erase(found);
  // The table has not been refilled yet, so this is the current column as numbered before the
  // removal.
  const int current = CurrentColumn();
  // With four columns, the current one 3 and 1 removed, the same plan is now at 2. If the current
  // column itself goes, the next plan takes its number, or the new last one does; with none left
  // the result is -1.
  ShowColumns(current > at ? current - 1
                           : std::min(current, static_cast<int>(columns_.size()) - 1));
}

// This only lifts the bar; the column comes back with the next PutWindowPlan for the source.
void ComparisonWindow::IncludeAgain(const QObject* source) { removed_.erase(source); }

void ComparisonWindow::AskForFiles() {
  const QString filter = ToQString(plan::kPlanFileKind) + " (*." + project::kPlanFileSuffix + ")";
  const QStringList paths =
      QFileDialog::getOpenFileNames(this, ToQString(plan::kAddPlanFilesTitle), QString(), filter);
  // A cancelled dialog gives an empty list, and the columns and the status line stay as they were.
  if (!paths.isEmpty()) AddFiles(paths);
}

// Paths are taken in turn against the columns as they stand by then, so a file named twice in one
// call is added once and refused the second time. The reasons are gathered and announced together.
void ComparisonWindow::AddFiles(const QStringList& paths) {
  QStringList said;
  for (const QString& path : paths) {
    const std::string file_path = ToFileSystemPath(path);
    const QString canonical = ComparedFilePath(path);
    // Refused too when a plan window holds the file: its column is the
    // file's plan, as the window has it now.
    if (std::any_of(columns_.begin(), columns_.end(),
                    [&](const Column& c) { return c.file == canonical; })) {
      said.append(ToQString(plan::FileAlreadyComparedMessage(file_path)));
      continue;
    }
    // Checked after the duplicates, so a file already compared is named as such even when there is
    // no room. The loop ends here, and the message appears once however many paths remain.
    if (columns_.size() >= plan::kMostComparedPlans) {
      said.append(ToQString(plan::ComparisonFullMessage(plan::kMostComparedPlans)));
      break;
    }
    auto read = plan::ReadPlanFileAt(file_path);
    if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
      said.append(ToQString(plan::ReadFailureMessage(plan::FileSourceName(file_path), *failure)));
      continue;
    }
    // The null source keeps the column apart from the plan windows: their updates and closing do
    // not touch it.
    columns_.push_back(
        {nullptr, canonical,
         plan::ComparedPlanFile(file_path, std::get<plan::PlanFile>(std::move(read)))});
  }
  // When nothing was refused, the message of an earlier call is taken away too.
  if (said.isEmpty()) {
    status_->hide();
    status_->clear();
  } else {
    status_->Announce(said.join('\n'));
  }
  ShowColumns(CurrentColumn());
}

// The range check also takes the -1 that CurrentColumn gives when there are no columns.
void ComparisonWindow::RemoveColumn(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  const Column& removed = columns_[static_cast<std::size_t>(column)];
  // The source must be noted before the erase, which ends the life of the column referred to.
  // Without it the window's next recalculation would bring the column back.
  if (removed.source != nullptr) removed_.insert(removed.source);
  columns_.erase(columns_.begin() + column);
  // The plan to the right moves into the place: removing 1 of three leaves 1 current, removing 2
  // leaves 1, and removing the sole column gives -1.
  ShowColumns(std::min(column, static_cast<int>(columns_.size()) - 1));
}

// The target is the place in the finished order. With A B C D, moving 0 to 2 leaves B C D after
// the erase and B C A D after the insert. As to is below the old count, it is at most the end of
// the shortened list.
void ComparisonWindow::MoveColumn(int column, int to) {
  const int count = static_cast<int>(columns_.size());
  if (column < 0 || column >= count || to < 0 || to >= count || to == column) return;
  Column moved = std::move(columns_[static_cast<std::size_t>(column)]);
  columns_.erase(columns_.begin() + column);
  columns_.insert(columns_.begin() + to, std::move(moved));
  ShowColumns(to);
}

void ComparisonWindow::CopyAsText() const {
  // Made from the plans and not from the selection, so the whole comparison is copied whichever
  // cell is current.
  QApplication::clipboard()->setText(ToQString(plan::ComparisonAsTabSeparatedText(Plans())));
}

// Gives -1 without columns, and 0 when there are columns but no current cell. The table's index
// lags behind columns_ until ShowColumns has run, which callers that have just erased a column
// must allow for.
int ComparisonWindow::CurrentColumn() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.column() : (columns_.empty() ? -1 : 0);
}

// The rows are drawn up again; the keyboard stays on the same row, in the
// column asked for.
void ComparisonWindow::ShowColumns(int current_column) {
  // The row must be read before SetPlans, since drawing the rows up again can invalidate the
  // table's index.
  const QModelIndex before = table_->currentIndex();
  const int row = before.isValid() ? before.row() : 0;
  model_->SetPlans(Plans());
  empty_note_->setVisible(columns_.empty());
  if (current_column >= 0 && model_->rowCount() > 0) {
    // The new plans may have fewer rows; the row is then held to the last one.
    table_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), current_column));
  }
  // Called outright, because currentChanged does not fire when the current cell stays the same
  // although the number of columns has changed.
  UpdateButtons();
  DrawChart();
}

// A line for each plan whose figures are current and whose years can be
// drawn up; the others are in the table with their reasons.
void ComparisonWindow::DrawChart() {
  if (chart_ == nullptr) return;
  ComparisonChartData data;
  data.amount_axis = ToQString(plan::kProjectionAmountAxis);
  data.year_axis = ToQString(plan::kProjectionYearAxis);
  data.focus_colour = FocusRingOn(Qt::white, palette());
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const plan::ComparedPlan& compared = columns_[i].plan;
    const std::vector<double> cumulative = plan::CumulativeAfterTax(compared);
    if (cumulative.empty()) continue;
    // The look goes by the column's number, not the line's: if the second of three plans has no
    // line, the others keep looks 0 and 2. Moving a column therefore changes its look.
    const ComparisonLineLook& look = ComparisonLineLookAt(i);
    ComparisonChartData::Line line{ToQString(compared.title), {}, look.colour, look.dashes};
    for (const double value : cumulative) line.values.append(value);
    data.years = std::max(data.years, static_cast<int>(line.values.size()));
    data.lines.append(line);
  }
  // Shown even without lines, so that the lines of removed plans do not stay on the chart.
  chart_->Show(data);
}

// With three columns and 0 current, only the move to the right is on; with 2 current, only the one
// to the left. The button for adding stays on when the comparison is full, as AddFiles then gives
// the reason.
void ComparisonWindow::UpdateButtons() {
  const int current = CurrentColumn();
  const int count = static_cast<int>(columns_.size());
  remove_->setEnabled(current >= 0);
  left_->setEnabled(current > 0);
  right_->setEnabled(current >= 0 && current < count - 1);
  // The keys as their buttons: with no column there is nothing to copy
  // over what the clipboard holds, nor to print.
  for (QPushButton* output : {copy_, print_, save_pdf_, save_workbook_})
    output->setEnabled(count > 0);
  // A disabled action ignores its shortcut. The signals carry no check of their own, so this is
  // what keeps PrintAsked and SavePdfAsked from being sent by key without columns.
  for (QAction* key : {copy_key_, print_key_, save_pdf_key_}) key->setEnabled(count > 0);
}

// The column is captured by value, so the menu works on the one it was opened over without making
// it current.
void ComparisonWindow::ColumnMenu(const QPoint& global_position, int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  QMenu menu(this);
  menu.addAction(ToQString(plan::kRemoveColumnCommand), this,
                 [this, column] { RemoveColumn(column); })
      ->setObjectName("RemoveColumnAction");
  menu.addAction(ToQString(plan::kMoveColumnLeftCommand), this,
                 [this, column] { MoveColumn(column, column - 1); })
      ->setEnabled(column > 0);
  menu.addAction(ToQString(plan::kMoveColumnRightCommand), this,
                 [this, column] { MoveColumn(column, column + 1); })
      ->setEnabled(column < static_cast<int>(columns_.size()) - 1);
  menu.exec(global_position);
}

void ComparisonWindow::OpenBeside(const QWidget& plan_window) {
  // The function passed in gives kFirstSize whatever size it is handed.
  ShowBeside(*this, plan_window, placed_, [](const QSize&) { return kFirstSize; });
}

}  // namespace ui
