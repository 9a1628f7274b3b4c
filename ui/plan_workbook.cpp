#include "plan_workbook.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "form_layout.h"
#include "japanese_fonts.h"
#include "plan_io/atomic_file.h"
#include "plan_io/write_failure_text.h"
#include "project_identity.h"
#include "spreadsheet/cell_grid.h"
#include "spreadsheet/page_header.h"
#include "spreadsheet/spreadsheet_cell.h"
#include "text_conversion.h"
#include "wording/captions.h"
#include "wording/document_text.h"
#include "wording/figure_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/save_failure.h"
#include "wording/workbook_text.h"
#include "xlsxwriter_library.h"

namespace ui {
namespace {

using plan::CellString;
using plan::InputCell;
using plan::PercentCell;
using plan::RedWhenNegative;
using plan::ResultCell;
using plan::SpreadsheetCell;
using plan::TextCell;

constexpr int kHeaderRowTwips = 600;
constexpr int kMarkRowTwips = 480;

// How a control looks, as far as a cell can show it.
struct CellStyle {
  FontStyle font = kFieldFont;
  QColor background;  // none where invalid: the sheet's own
  QColor text = Qt::black;
  bool right_aligned = false;
  bool bordered = true;
  // The borders of a gap cell that carries one of the separator lines.
  bool top_border_only = false;
};

// One control of the window at its place, as a cell.
struct PlacedCell {
  TwipRect place;
  SpreadsheetCell cell;
  CellStyle style;
};

// The controls the printed page shows, but the lines (borders of the gaps
// between cells, below), as cells.
// A result left from an earlier calculation is greyed, as in the window.
std::vector<PlacedCell> SheetCells(const plan::PlanSheet& sheet, const PageDetails& details) {
  std::vector<PlacedCell> cells;
  for (const SheetControl& control : SheetControls()) {
    if (!control.on_page) continue;
    SpreadsheetCell cell;
    switch (control.kind) {
      case ControlKind::InputField:
        cell = InputCell(sheet.InputText(control.index));
        break;
      case ControlKind::ResultField:
        cell = ResultCell(sheet.ResultText(control.index));
        break;
      case ControlKind::Caption:
      case ControlKind::UnitCaption:
      case ControlKind::Note:
      case ControlKind::Button:
        cell = TextCell(FixedText(control));
        break;
      case ControlKind::Swatch:
        break;
      case ControlKind::Line:
        continue;
    }
    const bool bordered = Bordered(control.kind) || control.kind == ControlKind::InputField;
    const bool right_aligned = (TextAlignment(control.kind) & Qt::AlignRight) != 0;
    const bool stale =
        control.kind == ControlKind::ResultField && details.stale_results.test(control.index);
    const QColor text = stale             ? kStaleText
                        : control.colours ? control.colours->text
                                          : QColor(Qt::black);
    cells.push_back({control.place,
                     cell,
                     {control.font, control.colours ? control.colours->background : QColor(), text,
                      right_aligned, bordered}});
  }
  return cells;
}

// The separator lines of the sheet.
std::vector<SheetControl> SheetLines() {
  std::vector<SheetControl> lines;
  for (const SheetControl& control : SheetControls()) {
    if (control.kind == ControlKind::Line && control.on_page) lines.push_back(control);
  }
  return lines;
}

// The grid the controls stand on, cut at their edges and at every
// separator line.
plan::CellGrid SheetGrid(std::span<const PlacedCell> cells, std::span<const SheetControl> lines) {
  std::vector<int> columns = {kLaidOutArea.left, kLaidOutArea.left + kLaidOutArea.width};
  std::vector<int> rows = {kLaidOutArea.top, kLaidOutArea.top + kLaidOutArea.height};
  for (const PlacedCell& cell : cells) {
    columns.push_back(cell.place.left);
    columns.push_back(cell.place.left + cell.place.width);
    rows.push_back(cell.place.top);
    rows.push_back(cell.place.top + cell.place.height);
  }
  for (const SheetControl& line : lines) rows.push_back(line.place.top);
  return {std::move(columns), std::move(rows)};
}

// A column's or row's size in pixels at 96 dots per inch, each edge
// rounded on its own so that the sizes add up to the place of the next
// control.
uint32_t Pixels(plan::CellGrid::Span span) {
  return static_cast<uint32_t>(TwipsToPixels(span.end) - TwipsToPixels(span.start));
}

std::string FontName(FontFamily family) { return ToUtf8(JapaneseFontFamilies(family).front()); }

// The library's functions; PlanWorkbook loads it before anything is written.
const XlsxWriter& Library() { return *LoadXlsxWriter(); }

// The library takes 0 for "no colour given"; black has a code of its own.
lxw_color_t Rgb(const QColor& colour) {
  const lxw_color_t rgb = colour.rgb() & 0xFFFFFFu;
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// The workbook being written: every call's error is kept, the first one
// stands for the whole.
class Workbook {
 public:
  Workbook(const std::string& path, const std::string& temporary_folder) {
    lxw_workbook_options options{};
    folder_ = temporary_folder;
    options.tmpdir = folder_.data();
    workbook_ = Library().workbook_new_opt(path.c_str(), &options);
    if (workbook_ == nullptr) error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
  }
  ~Workbook() {
    if (workbook_ != nullptr) Library().workbook_close(workbook_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  bool Ok() const { return error_ == LXW_NO_ERROR; }

  lxw_worksheet* AddSheet(std::string_view name) {
    if (!Ok()) return nullptr;
    lxw_worksheet* sheet = Library().workbook_add_worksheet(workbook_, std::string(name).c_str());
    if (sheet == nullptr) error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    return sheet;
  }

  void Check(lxw_error error) {
    if (Ok()) error_ = error;
  }

  // One format for each style and number format, shared by every cell
  // that looks alike.
  lxw_format* Format(const CellStyle& style, const std::string& number_format, bool shrink) {
    std::string key = FontName(style.font.family) + '|' + std::to_string(style.font.points) + '|' +
                      std::to_string(style.font.bold) + '|' +
                      (style.background.isValid() ? style.background.name().toStdString() : "") +
                      '|' + style.text.name().toStdString() + '|' +
                      std::to_string(style.right_aligned) + std::to_string(style.bordered) +
                      std::to_string(style.top_border_only) + std::to_string(shrink) + '|' +
                      number_format;
    const auto found = formats_.find(key);
    if (found != formats_.end()) return found->second;
    lxw_format* format = Library().workbook_add_format(workbook_);
    if (format == nullptr) {
      error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
      return nullptr;
    }
    Library().format_set_font_name(format, FontName(style.font.family).c_str());
    Library().format_set_font_size(format, style.font.points);
    if (style.font.bold) Library().format_set_bold(format);
    Library().format_set_font_color(format, Rgb(style.text));
    if (style.background.isValid()) {
      Library().format_set_pattern(format, LXW_PATTERN_SOLID);
      Library().format_set_bg_color(format, Rgb(style.background));
    }
    if (style.top_border_only) {
      Library().format_set_top(format, LXW_BORDER_THIN);
    } else if (style.bordered) {
      Library().format_set_border(format, LXW_BORDER_THIN);
    }
    Library().format_set_align(format, style.right_aligned ? LXW_ALIGN_RIGHT : LXW_ALIGN_CENTER);
    Library().format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    // A long text or number is made smaller to fit, as the window fits a
    // long result, never cut or shown as 「###」.
    if (shrink) Library().format_set_shrink(format);
    if (!number_format.empty()) Library().format_set_num_format(format, number_format.c_str());
    formats_.emplace(std::move(key), format);
    return format;
  }

  // A cell over rows first_row to last_row and columns first_column to
  // last_column, merged where it spans more than one.
  void Write(lxw_worksheet* sheet, int first_row, int first_column, int last_row, int last_column,
             const SpreadsheetCell& cell, lxw_format* format) {
    if (!Ok()) return;
    const auto row = static_cast<lxw_row_t>(first_row);
    const auto column = static_cast<lxw_col_t>(first_column);
    if (first_row != last_row || first_column != last_column) {
      Check(Library().worksheet_merge_range(sheet, row, column, static_cast<lxw_row_t>(last_row),
                                            static_cast<lxw_col_t>(last_column), "", format));
    }
    switch (cell.kind) {
      case SpreadsheetCell::Kind::Blank:
        Check(Library().worksheet_write_blank(sheet, row, column, format));
        break;
      case SpreadsheetCell::Kind::Number:
        Check(Library().worksheet_write_number(sheet, row, column, cell.value, format));
        break;
      case SpreadsheetCell::Kind::Text:
        Check(Library().worksheet_write_string(sheet, row, column, cell.text.c_str(), format));
        break;
    }
    if (!cell.typed_text.empty()) {
      Check(Library().worksheet_write_comment(sheet, row, column, cell.typed_text.c_str()));
    }
  }

  // Writes the file; whether it was written whole.
  bool Close() {
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr;
    Check(workbook != nullptr ? Library().workbook_close(workbook) : error_);
    return Ok();
  }

 private:
  lxw_workbook* workbook_ = nullptr;
  lxw_error error_ = LXW_NO_ERROR;
  std::string folder_;
  std::map<std::string, lxw_format*> formats_;
};

// The page header: the plan's name at the left, the date at the right, as
// the printed page has them.
std::string PageHeader(const PageDetails& details) {
  const QDate& date = details.printed_on;
  return plan::LeftAndRightHeader(ToUtf8(details.plan_name.simplified()),
                                  plan::PrintDate(date.year(), date.month(), date.day()));
}

// Printed as the plan is printed: A4 landscape, one page across, each
// worksheet on one page (the figures with the whole stress table), under
// the header that names the plan and the date.
void SetUpPage(Workbook& workbook, lxw_worksheet* worksheet, const PageDetails& details) {
  Library().worksheet_set_landscape(worksheet);
  Library().worksheet_set_paper(worksheet, 9);  // A4
  Library().worksheet_fit_to_pages(worksheet, 1, 1);
  Library().worksheet_center_horizontally(worksheet);
  workbook.Check(Library().worksheet_set_header(worksheet, PageHeader(details).c_str()));
}

// The first worksheet: the header with the title and the date, the sheet's
// grid, and below it the mark of a plan that is not complete.
void WritePlanSheet(Workbook& workbook, const plan::PlanSheet& sheet, const PageDetails& details) {
  lxw_worksheet* worksheet = workbook.AddSheet(plan::kPlanSheetName);
  if (worksheet == nullptr) return;
  const std::vector<PlacedCell> cells = SheetCells(sheet, details);
  const std::vector<SheetControl> lines = SheetLines();
  const plan::CellGrid grid = SheetGrid(cells, lines);
  constexpr int kFirstGridRow = 1;  // below the header

  for (int column = 0; column < grid.ColumnCount(); ++column) {
    workbook.Check(Library().worksheet_set_column_pixels(worksheet, static_cast<lxw_col_t>(column),
                                                         static_cast<lxw_col_t>(column),
                                                         Pixels(grid.ColumnSpan(column)), nullptr));
  }
  workbook.Check(Library().worksheet_set_row_pixels(
      worksheet, 0, static_cast<uint32_t>(TwipsToPixels(kHeaderRowTwips)), nullptr));
  for (int row = 0; row < grid.RowCount(); ++row) {
    workbook.Check(Library().worksheet_set_row_pixels(worksheet,
                                                      static_cast<lxw_row_t>(kFirstGridRow + row),
                                                      Pixels(grid.RowSpan(row)), nullptr));
  }

  // The header, as the printed page has it: the plan's name at the left,
  // the date at the right (the title is the sheet's own first caption).
  const FontStyle header_font = {FontFamily::PGothic, 11.25, true};
  const int last_column = grid.ColumnCount() - 1;
  const int date_column = grid.Column(kLaidOutArea.width / 2);
  CellStyle header{header_font, QColor(), Qt::black, false, false};
  if (!details.plan_name.isEmpty()) {
    workbook.Write(worksheet, 0, 0, 0, date_column - 1,
                   TextCell(ToUtf8(details.plan_name.simplified())),
                   workbook.Format(header, "", false));
  }
  header.right_aligned = true;
  const QDate& date = details.printed_on;
  workbook.Write(worksheet, 0, date_column, 0, last_column,
                 TextCell(plan::PrintDate(date.year(), date.month(), date.day())),
                 workbook.Format(header, "", false));

  for (const PlacedCell& placed : cells) {
    const TwipRect& p = placed.place;
    workbook.Write(worksheet, kFirstGridRow + grid.Row(p.top), grid.Column(p.left),
                   kFirstGridRow + grid.Row(p.top + p.height) - 1,
                   grid.Column(p.left + p.width) - 1, placed.cell,
                   workbook.Format(placed.style, placed.cell.number_format,
                                   placed.cell.kind != SpreadsheetCell::Kind::Blank));
  }
  // A separator line is the top border of the gap cells it runs over.
  const CellStyle line_style{kFieldFont, QColor(), Qt::black, false, false, true};
  for (const SheetControl& line : lines) {
    const TwipRect& place = line.place;
    const int row = grid.Row(place.top);
    for (int column = grid.Column(place.left); column < grid.Column(place.left + place.width);
         ++column) {
      workbook.Write(worksheet, kFirstGridRow + row, column, kFirstGridRow + row, column, {},
                     workbook.Format(line_style, "", false));
    }
  }

  // Below the sheet, in red: a plan that is not complete, a plan whose
  // inputs changed after its calculation.
  int mark_row = kFirstGridRow + grid.RowCount();
  const CellStyle mark{header_font, QColor(), QColor(255, 0, 0), true, false};
  for (const auto& [shown, text] : {std::pair(!details.plan_complete, plan::kIncompletePlanMark),
                                    std::pair(details.inputs_changed, plan::kStalePlanMark)}) {
    if (!shown) continue;
    workbook.Check(Library().worksheet_set_row_pixels(
        worksheet, static_cast<lxw_row_t>(mark_row),
        static_cast<uint32_t>(TwipsToPixels(kMarkRowTwips)), nullptr));
    workbook.Write(worksheet, mark_row, 0, mark_row, last_column, TextCell(text),
                   workbook.Format(mark, "", false));
    ++mark_row;
  }

  Library().worksheet_gridlines(worksheet, LXW_HIDE_ALL_GRIDLINES);
  SetUpPage(workbook, worksheet, details);
}

// A figure as a cell: a percentage is the fraction it stands for, in a
// percent format.
SpreadsheetCell FigureOf(const std::string& text) {
  return text.ends_with('%') ? PercentCell(text) : ResultCell(text);
}

// The second worksheet: the figures, each with its unit and what it means,
// then the stress table, a failed plan's reason in its cell's comment. A
// plan without figures (its calculation did not complete) says so.
void WriteFiguresSheet(Workbook& workbook, const PageDetails& details) {
  lxw_worksheet* worksheet = workbook.AddSheet(plan::kIndicatorsTitle);
  if (worksheet == nullptr) return;
  constexpr int kCaptionPixels = 240;
  constexpr int kValuePixels = 137;
  constexpr int kExplanationPixels = 720;
  workbook.Check(Library().worksheet_set_column_pixels(worksheet, 0, 0, kCaptionPixels, nullptr));
  workbook.Check(Library().worksheet_set_column_pixels(worksheet, 1, 4, kValuePixels, nullptr));
  workbook.Check(
      Library().worksheet_set_column_pixels(worksheet, 5, 5, kExplanationPixels, nullptr));
  const FontStyle heading_font = {FontFamily::PGothic, 11.25, true};
  const CellStyle heading{heading_font, QColor(), Qt::black, false, false};
  const CellStyle caption{kFieldFont, QColor(), Qt::black, false, true};
  const CellStyle note{kFieldFont, QColor(), Qt::black, false, false};
  // Figures from before the inputs changed are greyed, as in the window.
  const bool stale = details.inputs_changed;
  const CellStyle figure{kFieldFont, Qt::white, stale ? kStaleText : QColor(Qt::black), true, true};
  const auto write = [&](int row, int column, const SpreadsheetCell& cell, const CellStyle& style,
                         const std::string& number_format) {
    workbook.Write(worksheet, row, column, row, column, cell,
                   workbook.Format(style, number_format, false));
  };
  SetUpPage(workbook, worksheet, details);
  int row = 0;
  write(row++, 0, TextCell(plan::kIndicatorsTitle), heading, "");
  const CellStyle mark{heading_font, QColor(), QColor(255, 0, 0), false, false};
  if (!details.figures) {
    write(row, 0, TextCell(plan::kIncompletePlanMark), mark, "");
    return;
  }
  if (stale) {
    workbook.Write(worksheet, row, 0, row, 5, TextCell(plan::kStalePlanMark),
                   workbook.Format(mark, "", false));
    ++row;
  }
  const plan::PlanFigures& figures = *details.figures;
  for (std::size_t i = 0; i < plan::kIndicators.size(); ++i) {
    const plan::Indicator indicator = plan::kIndicators[i];
    const SpreadsheetCell value = FigureOf(plan::ShownFigure(figures.indicator_texts[i]));
    write(row, 0, TextCell(plan::IndicatorCaption(indicator)), caption, "");
    write(row, 1, value, figure, value.number_format);
    write(row, 2, TextCell(plan::IndicatorUnit(indicator)), note, "");
    write(row, 5, TextCell(plan::IndicatorExplanation(indicator)), note, "");
    ++row;
  }
  ++row;
  write(row++, 0, TextCell(plan::kStressTableTitle), heading, "");
  for (std::size_t column = 0; column < plan::kStressRateRises.size(); ++column) {
    write(row, static_cast<int>(column) + 1,
          TextCell(plan::StressRateRiseCaption(plan::kStressRateRises[column])), caption, "");
  }
  for (std::size_t i = 0; i < figures.stress_cells.size(); ++i) {
    const plan::StressCell& stress = figures.stress_cells[i];
    const auto column = static_cast<int>(i % plan::kStressRateRises.size());
    if (column == 0) {
      ++row;
      write(row, 0, TextCell(plan::StressOccupancyCaption(stress.occupancy)), caption, "");
    }
    SpreadsheetCell cell = ResultCell(plan::ShownFigure(stress.text));
    if (stress.failure) cell.typed_text = CellString(plan::StressCellExplanation(stress));
    write(row, column + 1, cell, figure,
          cell.number_format.empty() || stale ? cell.number_format
                                              : RedWhenNegative(cell.number_format));
  }
  row += 2;
  write(row, 0, TextCell(plan::kStressTableExplanation), note, "");
}

}  // namespace

namespace {

// 「apartment-plan-workbook-1234-」: a temporary folder of the workbook names
// the program and the process that made it, so that a folder left by a run
// that was killed is known for what it is.
QString WorkbookFolderPrefix() {
  return QString::fromUtf8(project::kProgramName) + QStringLiteral("-workbook-");
}

// The process whose workbook folder it is, from the folder's name; 0 where
// the name is no such folder's.
pid_t ProcessOfFolder(const QString& name) {
  const QString prefix = WorkbookFolderPrefix();
  if (!name.startsWith(prefix)) return 0;
  const qsizetype dash = name.indexOf('-', prefix.size());
  if (dash < 0 || name.size() - dash - 1 != 6) return 0;  // QTemporaryDir's six characters
  bool ok = false;
  const qlonglong pid = QStringView(name).mid(prefix.size(), dash - prefix.size()).toLongLong(&ok);
  if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max() ||
      name.mid(prefix.size(), dash - prefix.size()) != QString::number(pid)) {
    return 0;
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

void RemoveWorkbookFoldersOfEndedRuns() {
  const QDir temporary(QDir::tempPath());
  const QFileInfoList entries =
      temporary.entryInfoList({WorkbookFolderPrefix() + "*"},
                              QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    const pid_t pid = ProcessOfFolder(entry.fileName());
    // Only a folder of the user's own, never a link to one, and only once
    // its process is gone: a running program is still writing in its own.
    if (pid == 0 || entry.isSymLink() || entry.ownerId() != geteuid()) continue;
    if (kill(pid, 0) == 0 || errno != ESRCH) continue;
    QDir(entry.filePath()).removeRecursively();  // what is left stays for the next start
  }
}

std::optional<QByteArray> PlanWorkbook(const plan::PlanSheet& sheet, const PageDetails& details) {
  if (LoadXlsxWriter() == nullptr) return std::nullopt;
  // A folder of our own (only the user may enter it), for the workbook and
  // the library's own temporary files; removed with everything in it.
  QTemporaryDir folder(QDir(QDir::tempPath())
                           .filePath(WorkbookFolderPrefix() +
                                     QString::number(QCoreApplication::applicationPid()) +
                                     "-XXXXXX"));
  if (!folder.isValid()) return std::nullopt;
  const QString path = folder.filePath("plan.xlsx");
  {
    Workbook workbook(ToUtf8(path), ToUtf8(folder.path()));
    WritePlanSheet(workbook, sheet, details);
    WriteFiguresSheet(workbook, details);
    if (!workbook.Close()) return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() != file.size()) return std::nullopt;
  return bytes;
}

QString SavePlanWorkbook(const QString& path, const plan::PlanSheet& sheet,
                         const PageDetails& details) {
  const std::string shown_name = ToFileSystemPath(path);
  const std::optional<QByteArray> bytes = PlanWorkbook(sheet, details);
  if (!bytes) return ToQString(plan::SaveFailureDetails(shown_name, plan::kWorkbookNotMade));
  if (const auto failure = plan::WriteFileAtomically(
          shown_name,
          std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())))) {
    return ToQString(plan::WriteFailureDetails(shown_name, *failure));
  }
  return {};
}

}  // namespace ui
