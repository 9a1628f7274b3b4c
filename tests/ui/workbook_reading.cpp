/*
 * Reads a spreadsheet file back in two ways and looks things up in the result. ReadWorkbook has a
 * Python script describe the file as JSON, while ReadWithLibreOffice has LibreOffice convert it to
 * CSV first; Shown links the two by finding a cell's text in the converted rows. All outside
 * programs go through Run, whose failures come out as a warning and empty output, so the readers
 * then return empty lists rather than stop. Rows and columns count from 1 in cells and from 0 in
 * the converted rows.
 */
#include "workbook_reading.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>
#include <QtDebug>

namespace ui::testing {
namespace {

// Debian's own Python, where python3-openpyxl is installed.
const QString kPython = "/usr/bin/python3";

}  // namespace

QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The exit status is checked as well because an exit code means nothing after a crash.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning() << program << arguments << process.readAllStandardError();
    return {};
  }
  return process.readAllStandardOutput();
}

std::vector<Worksheet> ReadWorkbook(const QString& path) {
  // Empty or unreadable output gives a null document, whose object and arrays are empty in turn,
  // so the result has no sheets.
  const QJsonDocument document = QJsonDocument::fromJson(Run(kPython, {READ_WORKBOOK, path}));
  std::vector<Worksheet> sheets;
  for (const QJsonValue sheet : document.object()["sheets"].toArray()) {
    // The empty braces hold the places of lists that are filled below, so that the page settings
    // land in their own member; the order must follow that of Worksheet.
    Worksheet read{sheet["name"].toString(), sheet["max_column"].toInt(), {}, {}, {},
                   sheet["page"].toObject()};
    for (const QJsonValue width : sheet["widths"].toArray())
      read.widths.push_back(width.toDouble());
    for (const QJsonValue range : sheet["merged"].toArray()) read.merged << range.toString();
    for (const QJsonValue cell : sheet["cells"].toArray()) {
      // Also filled by position. The value is passed on as it came, without conversion to text,
      // and the top border is reduced to whether its text is non-empty.
      read.cells.push_back({cell["row"].toInt(), cell["column"].toInt(), cell["type"].toString(),
                            cell["value"], cell["format"].toString(), cell["fill"].toString(),
                            cell["font"].toString(), cell["comment"].toString(),
                            !cell["top_border"].toString().isEmpty(), cell["align"].toString(),
                            cell["shrink"].toBool(), cell["bold"].toBool()});
    }
    for (const QJsonValue chart : sheet["charts"].toArray()) {
      Chart read_chart{chart["kind"].toString(),           chart["title"].toString(),
                       chart["legend"].toBool(),           chart["category_axis"].toString(),
                       chart["value_axis"].toString(),     {},
                       chart["category_labels"].toString()};
      for (const QJsonValue series : chart["series"].toArray()) {
        read_chart.series.push_back({series["name"].toString(), series["categories"].toString(),
                                     series["values"].toString(), series["colour"].toString(),
                                     series["dash"].toString()});
      }
      read.charts.push_back(read_chart);
    }
    sheets.push_back(read);
  }
  return sheets;
}

// Leaves out colour and dash, so that a test can compare the references alone, as name, categories
// and values in the chart's order.
std::vector<std::array<QString, 3>> SeriesReferences(const Chart& chart) {
  std::vector<std::array<QString, 3>> references;
  for (const Chart::Series& series : chart.series)
    references.push_back({series.name, series.categories, series.values});
  return references;
}

std::vector<std::vector<QStringList>> ReadWithLibreOffice(const QString& path,
                                                          const std::vector<Worksheet>& sheets,
                                                          const QTemporaryDir& folder) {
  const QString out = folder.filePath("csv");
  // A profile of its own, so that no running office and no user setting
  // takes part.
  const QString profile = QUrl::fromLocalFile(folder.filePath("office-profile")).toString();
  // timeout ends soffice after 110 seconds, inside Run's own limit of 120, so a hanging conversion
  // comes back as an ordinary failed exit.
  Run("timeout",
      {"110", "soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to",
       "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1", "--outdir",
       out, path});
  const QString base = QFileInfo(path).completeBaseName();
  QStringList files;
  // The expected names join the workbook's and the sheet's: plan.xlsx with a sheet Costs gives
  // plan-Costs.csv. The script gets them in the order of sheets.
  for (const Worksheet& sheet : sheets) {
    files << QDir(out).filePath(base + "-" + sheet.name + ".csv");
  }
  const QJsonDocument document =
      QJsonDocument::fromJson(Run(kPython, QStringList{READ_WORKBOOK, "--csv"} + files));
  std::vector<std::vector<QStringList>> shown;
  for (const QJsonValue sheet : document.array()) {
    std::vector<QStringList> rows;
    for (const QJsonValue row : sheet.toArray()) {
      QStringList cells;
      for (const QJsonValue cell : row.toArray()) cells << cell.toString();
      rows.push_back(cells);
    }
    shown.push_back(rows);
  }
  return shown;
}

// The PDF lies inside folder, which by default is deleted with its QTemporaryDir, so folder must
// live as long as the path is used.
QString PrintedByLibreOffice(const QString& path, const QTemporaryDir& folder) {
  const QString out = folder.filePath("pdf");
  const QString profile = QUrl::fromLocalFile(folder.filePath("office-profile")).toString();
  Run("timeout", {"110", "soffice", "-env:UserInstallation=" + profile, "--headless",
                  "--convert-to", "pdf", "--outdir", out, path});
  const QString pdf = QDir(out).filePath(QFileInfo(path).completeBaseName() + ".pdf");
  // Run's result is not looked at; whether the file exists decides, and a failed conversion gives
  // an empty path.
  return QFileInfo::exists(pdf) ? pdf : QString();
}

QString Shown(const std::vector<QStringList>& rows, const Cell& cell) {
  // A row of 0 would wrap round to a huge number and be caught by the size check below. Rows can
  // be shorter than the sheet is wide, and a cell beyond the end reads as empty.
  const auto row = static_cast<std::size_t>(cell.row - 1);
  if (row >= rows.size() || cell.column - 1 >= rows[row].size()) return {};
  return rows[row][cell.column - 1];
}

// There is no letter for zero, hence the subtraction of 1 in both steps: 28 gives B and leaves 1,
// which gives A, so "AB"; 26 gives Z and leaves 0. A column of 0 gives an empty text.
QString ColumnLetters(int column) {
  QString letters;
  for (; column > 0; column = (column - 1) / 26) {
    letters.prepend(QChar(u'A' + (column - 1) % 26));
  }
  return letters;
}

// Sheet Plan, column 2, rows 5 to 9 give 'Plan'!$B$5:$B$9.
QString RangeReference(const QString& sheet, int column, int first, int last) {
  const QString letters = "$" + ColumnLetters(column) + "$";
  return QString("'%1'!%2%3:%2%4").arg(sheet, letters).arg(first).arg(last);
}

// Returns the first match in the order of the list, for cells of type "text" only. The pointer
// leads into sheet, so it must not be kept beyond the sheet's life or a change to its cells.
const Cell* FindText(const Worksheet& sheet, const QString& text) {
  for (const Cell& cell : sheet.cells) {
    if (cell.type == "text" && cell.value.toString() == text) return &cell;
  }
  return nullptr;
}

// Null when the list has no entry for that place. The pointer is bound to the sheet's life as in
// FindText.
const Cell* CellAt(const Worksheet& sheet, int row, int column) {
  for (const Cell& cell : sheet.cells) {
    if (cell.row == row && cell.column == column) return &cell;
  }
  return nullptr;
}

}  // namespace ui::testing
