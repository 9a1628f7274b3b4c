#include "ui/figure_windows/comparison_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <variant>

#include "plan_io/compared_file.h"
#include "plan_io/file_identity.h"
#include "plan_io/plan_file.h"
#include "plan_io/read_failure.h"
#include "project_identity.h"
#include "ui/figure_windows/comparison_table_model.h"
#include "ui/figure_windows/projection_chart_library.h"
#include "ui/widgets/accessible_roles.h"
#include "ui/widgets/beside_window.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/comparison_line_looks.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/japanese_fonts.h"
#include "ui/widgets/plan_settings.h"
#include "ui/widgets/read_only_table.h"
#include "ui/widgets/secondary_window.h"
#include "ui/widgets/status_announcement.h"
#include "ui/widgets/text_conversion.h"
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
// The rows of the table in sight however small the window: the window
// scrolls to the chart below.
constexpr int kRowsInSight = 5;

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

// Whether two paths name one file: by any path, a link or a relative one.
bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const auto identity = plan::IdentityOf(a);
  return identity && identity == plan::IdentityOf(b);
}

std::string ShownPath(const std::string& path) { return ToUtf8(FromFileSystemPath(path)); }

// The plan of a file column: the file's plan as it stands, or, where the
// file can no longer be read, no figures and why.
plan::ComparedPlan ComparedFile(const std::string& path,
                                const std::variant<plan::PlanFile, plan::ReadFailure>& read) {
  if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
    plan::ComparedPlan unread;
    unread.file_name = path.substr(path.find_last_of('/') + 1);
    unread.title = unread.file_name;
    unread.why_no_figures = plan::ReadFailureMessage(plan::FileSourceName(path), *failure);
    return unread;
  }
  return plan::ComparedPlanFile(path, plan::PlanFile(std::get<plan::PlanFile>(read)));
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  ReadAsWindow(*this);
  readable_colours_ = PlanSettings().Value(kReadableColoursKey, false).toBool();
  setObjectName("ComparisonWindow");
  setWindowTitle(ToQString(plan::kComparisonTitle));
  setFont(JapaneseFont(kFieldFont));
  QScrollArea* scroll = nullptr;
  QWidget* contents = ScrolledContents(*this, scroll);
  auto* column = new QVBoxLayout(contents);

  add_ = Button(plan::kAddPlanFilesCommand, 'A', contents);
  add_->setObjectName("AddPlanFiles");
  remove_ = Button(plan::kRemoveColumnCommand, 'D', contents);
  remove_->setObjectName("RemoveColumn");
  left_ = Button(plan::kMoveColumnLeftCommand, 'L', contents);
  left_->setObjectName("MoveColumnLeft");
  right_ = Button(plan::kMoveColumnRightCommand, 'R', contents);
  right_->setObjectName("MoveColumnRight");
  copy_ = Button(plan::kCopyComparisonCommand, 'C', contents);
  copy_->setObjectName("CopyComparison");
  print_ = Button(plan::kPrintCommand, 'P', contents);
  print_->setObjectName("PrintComparison");
  save_pdf_ = Button(plan::kSavePdfCommand, 'F', contents);
  save_pdf_->setObjectName("SaveComparisonPdf");
  save_workbook_ = Button(plan::kSaveWorkbookCommand, 'E', contents);
  save_workbook_->setObjectName("SaveComparisonWorkbook");
  // The commands on the columns in one row, the outputs in another: each
  // row fits beside the plan on a small or densely scaled screen, so that
  // the table below is never wider than the window shows.
  for (const auto& group : {std::initializer_list<QPushButton*>{add_, remove_, left_, right_},
                            {copy_, print_, save_pdf_, save_workbook_}}) {
    auto* buttons = new QHBoxLayout();
    for (QPushButton* button : group) {
      button->setAutoDefault(false);
      buttons->addWidget(button);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
  }
  connect(add_, &QPushButton::clicked, this, &ComparisonWindow::AskForFiles);
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveColumn(CurrentColumn()); });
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
  connect(print_, &QPushButton::clicked, this, &ComparisonWindow::PrintAsked);
  connect(print_key_, &QAction::triggered, this, &ComparisonWindow::PrintAsked);
  connect(save_pdf_, &QPushButton::clicked, this, &ComparisonWindow::SavePdfAsked);
  connect(save_pdf_key_, &QAction::triggered, this, &ComparisonWindow::SavePdfAsked);

  status_ = new StatusAnnouncement(contents);
  status_->setObjectName("ComparisonStatus");
  status_->setWordWrap(true);
  status_->hide();
  column->addWidget(status_);

  auto* empty = new QLabel(ToQString(plan::kComparisonEmptyNote), contents);
  empty->setTextFormat(Qt::PlainText);
  empty->setWordWrap(true);
  empty_note_ = empty;
  column->addWidget(empty_note_);

  model_ = new ComparisonTableModel(this);
  table_ =
      NewReadOnlyTable(*model_, contents, "ComparisonTable", ToQString(plan::kComparisonTableName),
                       ToQString(plan::kComparisonTableDescription));
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->horizontalHeader()->setTextElideMode(Qt::ElideRight);
  // Each column is fitted to its figures when they change (ShowColumns):
  // fitted by the header itself, every column would be measured again at
  // each keystroke in any plan window.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setMaximumSectionSize(
      table_->fontMetrics().horizontalAdvance(QString(kWidestColumnInCharacters, QChar(0x6848))));
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = table_->indexAt(at);
    ColumnMenu(table_->viewport()->mapToGlobal(at),
               index.isValid() ? index.column() : CurrentColumn());
  });
  connect(table_->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            ColumnMenu(table_->horizontalHeader()->mapToGlobal(at),
                       table_->horizontalHeader()->logicalIndexAt(at));
          });
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &ComparisonWindow::UpdateButtons);
  // However small the window, a few rows stay in sight above the chart,
  // with the header as high as a row and room for the scroll bar.
  table_->setMinimumHeight((kRowsInSight + 1) * table_->verticalHeader()->defaultSectionSize() +
                           table_->horizontalScrollBar()->sizeHint().height() +
                           2 * table_->frameWidth());
  column->addWidget(table_, 2);

  chart_ = NewComparisonChart(contents);
  if (chart_ != nullptr) {
    QWidget* chart = chart_->Widget();
    chart->setAccessibleName(ToQString(plan::kComparisonChartName));
    chart->setAccessibleDescription(ToQString(plan::kComparisonChartDescription));
    chart->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(chart, 1);
  } else {
    auto* missing = new QLabel(ToQString(plan::kProjectionChartUnavailable), contents);
    missing->setTextFormat(Qt::PlainText);
    missing->setWordWrap(true);
    column->addWidget(missing);
  }

  // A file's column follows its file: a save in another run or another
  // program replaces it on disk, and the column reads it again.
  watcher_ = new QFileSystemWatcher(this);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &ComparisonWindow::ReadFilesAgain);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &ComparisonWindow::ReadFilesAgain);

  CloseByKeyboard(*this);
  ShowColumns(-1);
  // The keyboard starts in the table, as the other figure windows start on
  // their first figure: the arrow keys read the plans at once.
  table_->setFocus(Qt::OtherFocusReason);
}

std::vector<plan::ComparedPlan> ComparisonWindow::Plans() const {
  std::vector<plan::ComparedPlan> plans;
  plans.reserve(columns_.size());
  for (const Column& c : columns_) plans.push_back(c.plan);
  return plan::WithDistinctTitles(std::move(plans));
}

std::vector<std::string> ComparisonWindow::Titles() const {
  // The titles alone: a plan's texts and figures are not copied for them.
  std::vector<plan::ComparedPlan> named(columns_.size());
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    named[i].title = columns_[i].plan.title;
    named[i].file_name = columns_[i].plan.file_name;
  }
  std::vector<std::string> titles;
  for (plan::ComparedPlan& p : plan::WithDistinctTitles(std::move(named)))
    titles.push_back(std::move(p.title));
  return titles;
}

QString ComparisonWindow::StatusText() const {
  // isVisible is also false while the window itself is not shown, so a message is readable here
  // only when the window is on screen.
  return status_->isVisible() ? status_->text() : QString();
}

void ComparisonWindow::PutWindowPlan(const QObject* source, const QString& file_path,
                                     plan::ComparedPlan compared) {
  const std::string file = ToFileSystemPath(file_path);
  const std::vector<std::string> files_before = FileColumns();
  const auto of_source = [source](const Column& c) { return c.source == source; };
  // The file the window holds is shown once, as the window has it: its
  // file's column gives the window's plan its place.
  const auto of_file = [&file](const Column& c) {
    return c.source == nullptr && SameFile(c.file, file);
  };
  auto found = std::find_if(columns_.begin(), columns_.end(), of_source);
  auto waiting = std::find_if(waiting_.begin(), waiting_.end(), of_source);
  if (found != columns_.end()) {
    // The window opened another file: the one the user added stays.
    std::string left_file;
    if (!found->added_file.empty() && !SameFile(found->added_file, file))
      left_file = std::exchange(found->added_file, {});
    found->file = file;
    found->plan = std::move(compared);
    found->drawn.reset();
    std::string taken;
    for (const Column& c : columns_)
      if (of_file(c)) taken = c.file;
    if (std::erase_if(columns_, of_file) > 0) {
      found = std::find_if(columns_.begin(), columns_.end(), of_source);
      found->added_file = taken;
    }
    if (!left_file.empty() && columns_.size() < plan::kMostComparedPlans)
      columns_.insert(std::next(found), FileColumn(left_file, plan::ReadPlanFileAt(left_file)));
  } else if (const auto file_column = std::find_if(columns_.begin(), columns_.end(), of_file);
             file_column != columns_.end() && !removed_.contains(source)) {
    const std::string added = file_column->file;
    *file_column = {source,    file,  std::move(compared), std::nullopt,
                    QString(), added, std::nullopt};
    std::erase_if(columns_, of_file);
    if (waiting != waiting_.end()) waiting_.erase(waiting);
  } else if (waiting != waiting_.end()) {
    waiting->file = file;
    waiting->plan = std::move(compared);
    waiting->drawn.reset();
  } else if (!removed_.contains(source)) {
    if (columns_.size() < plan::kMostComparedPlans)
      columns_.push_back(
          {source, file, std::move(compared), std::nullopt, QString(), {}, std::nullopt});
    else
      waiting_.push_back(
          {source, file, std::move(compared), std::nullopt, QString(), {}, std::nullopt});
  }
  // A keystroke leaves the files as they were, and their watch.
  if (FileColumns() != files_before) WatchFiles();
  ShowStatus();
  ShowColumns(CurrentColumn());
}

void ComparisonWindow::RemoveWindowPlan(const QObject* source) {
  removed_.erase(source);
  std::erase_if(waiting_, [source](const Column& c) { return c.source == source; });
  const auto found = std::find_if(columns_.begin(), columns_.end(),
                                  [source](const Column& c) { return c.source == source; });
  if (found == columns_.end()) {
    ShowStatus();
    return;
  }
  const int at = static_cast<int>(found - columns_.begin());
  if (!found->added_file.empty()) {
    const std::string added = found->added_file;
    *found = FileColumn(added, plan::ReadPlanFileAt(added));
    WatchFiles();
  } else {
    columns_.erase(found);
  }
  FillFreeColumns();
  const int current = CurrentColumn();
  ShowColumns(current > at ? current - 1
                           : std::min(current, static_cast<int>(columns_.size()) - 1));
}

// This only lifts the bar; the column comes back with the next PutWindowPlan for the source.
void ComparisonWindow::IncludeAgain(const QObject* source) { removed_.erase(source); }

ComparisonWindow::Column ComparisonWindow::FileColumn(
    const std::string& path, const std::variant<plan::PlanFile, plan::ReadFailure>& read) {
  const auto* plan_file = std::get_if<plan::PlanFile>(&read);
  return {nullptr,
          path,
          ComparedFile(path, read),
          plan_file != nullptr ? std::optional(*plan_file) : std::nullopt,
          ToQString(plan::FileColumnNote(ShownPath(path))),
          {},
          std::nullopt};
}

void ComparisonWindow::FillFreeColumns() {
  while (columns_.size() < plan::kMostComparedPlans && !waiting_.empty()) {
    columns_.push_back(std::move(waiting_.front()));
    waiting_.erase(waiting_.begin());
  }
  ShowStatus();
}

bool ComparisonWindow::Shows(const std::string& path) const {
  const auto same = [&path](const Column& c) { return SameFile(c.file, path); };
  return std::any_of(columns_.begin(), columns_.end(), same) ||
         std::any_of(waiting_.begin(), waiting_.end(), same);
}

void ComparisonWindow::ShowStatus() {
  QStringList said = added_notes_;
  if (!waiting_.empty()) {
    // Told apart from the plans shown as well, as they will be once shown.
    std::vector<plan::ComparedPlan> all;
    for (const std::vector<Column>* part : {&columns_, &waiting_})
      for (const Column& c : *part) all.push_back(c.plan);
    all = plan::WithDistinctTitles(std::move(all));
    std::vector<std::string> titles;
    for (std::size_t i = columns_.size(); i < all.size(); ++i) titles.push_back(all[i].title);
    said.append(ToQString(plan::WindowPlansNotShownMessage(titles, plan::kMostComparedPlans)));
  }
  if (said.isEmpty()) {
    status_->hide();
    status_->clear();
  } else if (said.join('\n') != StatusText()) {
    status_->Announce(said.join('\n'));
  }
}

void ComparisonWindow::AskForFiles() {
  const QString filter = ToQString(plan::kPlanFileKind) + " (*." + project::kPlanFileSuffix + ")";
  const QStringList paths =
      QFileDialog::getOpenFileNames(this, ToQString(plan::kAddPlanFilesTitle), QString(), filter);
  // A cancelled dialog gives an empty list, and the columns and the status line stay as they were.
  if (!paths.isEmpty()) AddFiles(paths);
}

void ComparisonWindow::AddFiles(const QStringList& paths) {
  added_notes_.clear();
  for (const QString& path : paths) {
    const std::string file_path = ToFileSystemPath(path);
    // Refused too when a plan window holds the file: its column is the
    // file's plan, as the window has it now.
    if (Shows(file_path)) {
      added_notes_.append(ToQString(plan::FileAlreadyComparedMessage(file_path)));
      continue;
    }
    if (columns_.size() >= plan::kMostComparedPlans) {
      added_notes_.append(ToQString(plan::ComparisonFullMessage(plan::kMostComparedPlans)));
      break;
    }
    auto read = plan::ReadPlanFileAt(file_path);
    if (const auto* failure = std::get_if<plan::ReadFailure>(&read)) {
      added_notes_.append(
          ToQString(plan::ReadFailureMessage(plan::FileSourceName(file_path), *failure)));
      continue;
    }
    columns_.push_back(FileColumn(file_path, read));
  }
  WatchFiles();
  ShowStatus();
  ShowColumns(CurrentColumn());
}

void ComparisonWindow::ReadFilesAgain() {
  bool changed = false;
  for (Column& column : columns_) {
    if (column.source != nullptr) continue;
    auto read = plan::ReadPlanFileAt(column.file);
    const auto* plan_file = std::get_if<plan::PlanFile>(&read);
    if (plan_file != nullptr && column.read && *plan_file == *column.read) continue;
    if (plan_file == nullptr && !column.read) continue;
    const QString note = ToQString(plan::FileColumnReadAgainNote(
        ShownPath(column.file), ToUtf8(QTime::currentTime().toString("HH:mm:ss"))));
    column = FileColumn(column.file, read);
    column.note = note;
    changed = true;
  }
  // A file replaced by a save is a new file, which the watch follows anew.
  WatchFiles();
  if (changed) ShowColumns(CurrentColumn());
}

std::vector<std::string> ComparisonWindow::FileColumns() const {
  std::vector<std::string> files;
  for (const Column& column : columns_)
    if (column.source == nullptr) files.push_back(column.file);
  return files;
}

void ComparisonWindow::WatchFiles() {
  QStringList watched;
  for (const Column& column : columns_) {
    if (column.source != nullptr) continue;
    const QString file = FromFileSystemPath(column.file);
    watched << file << QFileInfo(file).absolutePath();
  }
  watched.removeDuplicates();
  QStringList unwatched = watcher_->files() + watcher_->directories();
  for (const QString& path : watched) unwatched.removeAll(path);
  if (!unwatched.isEmpty()) watcher_->removePaths(unwatched);
  QStringList added;
  for (const QString& path : watched) {
    if (!watcher_->files().contains(path) && !watcher_->directories().contains(path) &&
        QFileInfo::exists(path))
      added << path;
  }
  if (!added.isEmpty()) watcher_->addPaths(added);
}

void ComparisonWindow::RemoveColumn(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  const Column& removed = columns_[static_cast<std::size_t>(column)];
  if (removed.source != nullptr) removed_.insert(removed.source);
  columns_.erase(columns_.begin() + column);
  FillFreeColumns();
  WatchFiles();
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

int ComparisonWindow::CurrentColumn() const {
  if (pending_column_) return *pending_column_;
  if (kept_cell_) return kept_cell_->x();
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? current.column() : (columns_.empty() ? -1 : 0);
}

// The rows are drawn up again, each plan's column only when its plan
// changed; the keyboard stays on the same row, in the column asked for.
void ComparisonWindow::ShowColumns(int current_column) {
  // Put away, the window does nothing until it shows again; its buttons
  // and status are its own and cheap.
  if (!isVisible()) {
    pending_column_ = current_column;
    UpdateButtons();
    return;
  }
  pending_column_.reset();
  const QModelIndex before = table_->currentIndex();
  const int row = kept_cell_ ? kept_cell_->y() : (before.isValid() ? before.row() : 0);
  kept_cell_.reset();
  QStringList notes;
  for (const Column& c : columns_) notes.append(c.note);
  for (Column& c : columns_) {
    if (!c.drawn) c.drawn = Column::Drawn{plan::CompareColumn(c.plan), ++columns_drawn_, {}, 0};
  }
  // A column's words are drawn up again when its plan changed, or the
  // first plan that its differences are taken from.
  std::vector<std::vector<plan::ComparisonCell>> cells;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    Column::Drawn& drawn = *columns_[i].drawn;
    const Column::Drawn& first = *columns_.front().drawn;
    const std::uint64_t against = i == 0 ? 0 : first.number;
    if (!drawn.cells || drawn.cells_against != against) {
      drawn.cells = plan::ComparisonColumnCells(columns_[i].plan, drawn.column,
                                                i == 0 ? nullptr : &first.column);
      drawn.cells_against = against;
    }
    cells.push_back(*drawn.cells);
  }
  const std::vector<std::string> titles = Titles();
  FitColumns(model_->SetPlans(
      titles,
      titles.empty() ? std::vector<plan::ComparisonRow>() : plan::ComparisonRowsOfCells(cells),
      notes));
  std::vector<ChartLine> lines;
  for (std::size_t i = 0; i < titles.size(); ++i)
    lines.push_back({titles[i], columns_[i].drawn->column.cumulative});
  empty_note_->setVisible(columns_.empty());
  if (current_column >= 0 && model_->rowCount() > 0) {
    const QPoint cell(current_column, std::min(row, model_->rowCount() - 1));
    if (table_->currentIndex() != model_->index(cell.y(), cell.x()))
      table_->setCurrentIndex(model_->index(cell.y(), cell.x()));
  }
  UpdateButtons();
  // A keystroke that leaves every line as it was leaves the chart alone.
  if (lines == chart_lines_ && chart_ != nullptr && chart_drawn_) return;
  chart_lines_ = std::move(lines);
  DrawChart();
}

// A table started anew has each column fitted to its cells; while plans
// change, a column is widened for a cell that no longer fits, measured
// alone, and not narrowed, so that the columns do not jump as one types.
void ComparisonWindow::FitColumns(const ComparisonTableModel::Change& change) {
  QHeaderView& header = *table_->horizontalHeader();
  if (change.reset) {
    table_->resizeColumnsToContents();
    return;
  }
  std::set<int> columns(change.headers.begin(), change.headers.end());
  for (const int column : columns) table_->resizeColumnToContents(column);
  for (const QModelIndex& cell : change.cells) {
    if (columns.contains(cell.column())) continue;
    const int width = std::min(table_->sizeHintForIndex(cell).width(), header.maximumSectionSize());
    if (width > header.sectionSize(cell.column())) header.resizeSection(cell.column(), width);
  }
}

void ComparisonWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (pending_column_ || kept_cell_) ShowColumns(CurrentColumn());
}

// Put away, the table keeps no current cell: screen readers would still
// read a cell of a hidden table as focused. The cell is kept for the
// keyboard to come back to.
void ComparisonWindow::hideEvent(QHideEvent* event) {
  const QModelIndex current = table_->currentIndex();
  if (current.isValid()) kept_cell_ = QPoint(current.column(), current.row());
  table_->selectionModel()->clearCurrentIndex();
  QWidget::hideEvent(event);
}

// A line for each plan whose figures are current and whose years can be
// drawn up; the others are in the table with their reasons.
void ComparisonWindow::DrawChart() {
  if (chart_ == nullptr) return;
  ComparisonChartData data;
  data.amount_axis = ToQString(plan::kProjectionAmountAxis);
  data.year_axis = ToQString(plan::kProjectionYearAxis);
  data.empty_note = ToQString(plan::kComparisonChartEmptyNote);
  const ChartColours colours = ChartColoursFor(LookFor(readable_colours_, palette()), palette());
  data.ground = {colours.plot, colours.text, colours.grid};
  data.focus_colour = FocusRingOn(colours.plot, palette());
  for (std::size_t i = 0; i < chart_lines_.size(); ++i) {
    const ChartLine& shown = chart_lines_[i];
    if (shown.cumulative.empty()) continue;
    const ComparisonLineLook look = ComparisonLineLookAt(i, colours);
    ComparisonChartData::Line line{ToQString(shown.title), {}, look.colour, look.dashes};
    for (const double value : shown.cumulative) line.values.append(value);
    data.years = std::max(data.years, static_cast<int>(line.values.size()));
    data.lines.append(line);
  }
  chart_->Show(data);
  chart_drawn_ = true;
}

void ComparisonWindow::SetReadableColours(bool readable) {
  readable_colours_ = readable;
  DrawChart();
}

// A new palette of the desktop (a theme switched to high contrast and
// back) reaches the window as a change of its palette.
void ComparisonWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) DrawChart();
  QWidget::changeEvent(event);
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
