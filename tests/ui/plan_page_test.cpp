// The plan as a PDF, read back with the PDF tools people use: one A4
// landscape page, the texts searchable in reading order, the fonts
// embedded, the colours in their places, and the mark of an incomplete plan.

#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "calc/calculate_plan.h"
#include "calc/memory_plan_sheet.h"
#include "tiny_file_system.h"
#include "ui/outputs/plan_page.h"
#include "ui/outputs/printer_target.h"
#include "ui/widgets/chart_colours.h"
#include "ui/widgets/form_layout.h"
#include "ui/widgets/text_conversion.h"
#include "window_test_support.h"
#include "wording/captions.h"
#include "wording/estate_text.h"
#include "wording/estate_window_text.h"
#include "wording/indicator_captions.h"
#include "wording/page_text.h"
#include "wording/projection_text.h"
#include "wording/projection_window_text.h"
#include "worked_example.h"

#include <sys/stat.h>

namespace ui {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
  return testing::ToolOutput(program, arguments);
}

using plan::testing::WorkedExampleSheet;

const QDate kPrintDate(2026, 12, 20);

// The resolution the page is rendered at to look at its pixels: a pixel is
// about six twips of the sheet.
constexpr int kRenderDpi = 300;
// A box's margin beside its border, in twips from the edge: past the
// border's pen (and its smoothed edge), short of the text, 45 in.
constexpr int kMarginFrom = 15;
constexpr int kMarginTo = 30;

// Where a control of the sheet stands on the PDF's page, in points; on a
// page with notes at its foot (noted) the sheet is drawn smaller.
QRectF PlaceOnPage(const SheetControl& control, bool noted = false) {
  const QRectF paint = DefaultPlanPageLayout().paintRect(QPageLayout::Point);
  const QRectF place(control.place.left, control.place.top, control.place.width,
                     control.place.height);
  return SheetTransform(QRectF(QPointF(0, 0), paint.size()), noted)
      .mapRect(place)
      .translated(paint.topLeft());
}

// The whole pixels inside a place on the page rendered at kRenderDpi.
QRect PixelsOf(const QRectF& points) {
  const double scale = kRenderDpi / 72.0;
  const QRectF pixels(points.topLeft() * scale, points.size() * scale);
  return QRect(
      QPoint(static_cast<int>(std::ceil(pixels.left())), static_cast<int>(std::ceil(pixels.top()))),
      QPoint(static_cast<int>(std::floor(pixels.right())) - 1,
             static_cast<int>(std::floor(pixels.bottom())) - 1));
}

// A control's box made smaller by twips on each side.
SheetControl Inset(SheetControl control, int twips) {
  control.place = {control.place.left + twips, control.place.top + twips,
                   control.place.width - 2 * twips, control.place.height - 2 * twips};
  return control;
}

// Whether the ink inside a field's box lies between its margins and
// within the text layer's box of its text: a text running past its box
// leaves ink in a margin, one drawn elsewhere than its words ink outside
// their box.
bool InkSpans(const QImage& page, const SheetControl& control, const QRect& text, bool noted) {
  const QColor paper = control.colours ? control.colours->background : QColor(Qt::white);
  const QRect inner = PixelsOf(PlaceOnPage(Inset(control, kMarginFrom), noted));
  const QRect text_area = PixelsOf(PlaceOnPage(Inset(control, kMarginTo), noted));
  int left = inner.right() + 1;
  int right = inner.left() - 1;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) {
      if (page.pixelColor(x, y) == paper) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (text.isEmpty()) return right < left;  // no text, no ink
  constexpr int kSmoothing = 2;             // the smoothed edge of a letter
  return left <= right && left >= text_area.left() && right <= text_area.right() &&
         left >= text.left() - kSmoothing && right <= text.right() + kSmoothing;
}

// A word of the PDF's text layer with its box, in points.
struct PageWord {
  QString text;
  QRectF box;
};

QList<PageWord> WordsOf(const QString& bbox_html) {
  static const QRegularExpression word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>");
  QList<PageWord> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(bbox_html)) {
    const QPointF top_left(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottom_right(m.captured(3).toDouble(), m.captured(4).toDouble());
    words.push_back({m.captured(5), QRectF(top_left, bottom_right)});
  }
  return words;
}

// A text without its blanks and line breaks.
QString Squeezed(QString text) {
  text.removeIf([](QChar c) { return c.isSpace(); });
  return text;
}

// The PDF's text from page first to page last, squeezed: a note wrapped
// over lines (at a blank or anywhere) reads as one.
QString JoinedText(const QString& path, int first, int last) {
  return Squeezed(
      Run("pdftotext", {"-f", QString::number(first), "-l", QString::number(last), path, "-"}));
}

int PageCount(const QString& path) {
  static const QRegularExpression pages("Pages:\\s+(\\d+)\\n");
  return pages.match(Run("pdfinfo", {path})).captured(1).toInt();
}

// The worked example calculated, with the plan's further inputs changed as
// given: what a completed plan prints from. Its assumptions are a file from
// before's, which the golden table follows.
PageDetails CompletedDetails(const plan::MemoryPlanSheet& completed,
                             const std::vector<std::pair<std::size_t, std::string>>& further = {}) {
  PageDetails details{.printed_on = kPrintDate,
                      .plan_complete = true,
                      .plan_name = "山田様 共同住宅",
                      .figures = plan::FiguresOfCompletedPlan(completed),
                      .completed_sheet = completed};
  details.further_inputs.assumptions = plan::testing::OlderFileAssumptionTexts();
  for (const auto& [position, text] : further)
    plan::FurtherInputText(details.further_inputs, position) = text;
  return details;
}

constexpr std::size_t kOtherAssets =
    plan::kAssumptions.size() + plan::EstateInputPosition(plan::EstateInput::OtherAssets);

// A pattern of words apart by blanks, each taken literally.
QRegularExpression Spaced(const QStringList& words) {
  QStringList escaped;
  for (const QString& word : words) escaped << QRegularExpression::escape(word);
  return QRegularExpression(escaped.join("\\s+"));
}

// The row of a year of the projection as the golden table has it.
QStringList GoldenRow(std::size_t year) {
  QStringList row{ToQString(plan::ProjectionYearCaption(static_cast<double>(year)))};
  for (const std::string_view text : plan::testing::kWorkedExampleProjection[year - 1])
    row << ToQString(text);
  return row;
}

// Whether the text holds a year's row whole, or in two parts of its
// columns, each after the year: a table too wide for the page is printed in
// parts of the columns that fit.
bool HoldsRow(const QString& text, const QStringList& row) {
  if (text.contains(Spaced(row))) return true;
  for (qsizetype split = 2; split < row.size(); ++split) {
    if (text.contains(Spaced(row.mid(0, split))) &&
        text.contains(Spaced(QStringList{row.front()} + row.mid(split))))
      return true;
  }
  return false;
}

class PlanPage : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }

  void workedExampleOnOneA4LandscapePage() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("plan.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, {kPrintDate, true}), QString());

    const QString info = Run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")),
             qPrintable(info));

    const QString text = Run("pdftotext", {"-layout", path, "-"});
    QVERIFY(text.contains("ぬぴろアパート収支計画表"));
    QVERIFY(text.contains("2026年12月20日"));
    QVERIFY(text.contains("金額の単位は万円"));
    QVERIFY(!text.contains("この計画表は計算が完了していません"));
    QVERIFY(!text.contains("計算\n"));  // the button is not printed
    qsizetype at = 0;
    for (const char* caption : {"基本データ", "建築費", "付帯工事", "諸経費", "月返済額①",
                                "ぬぴろ返済計画表", "1年目", "30年目"}) {
      at = text.indexOf(QString::fromUtf8(caption), at);
      QVERIFY2(at >= 0, caption);
    }
    for (int i = 1; i <= 61; ++i) {
      QVERIFY2(text.contains(ToQString(plan::testing::kWorkedExampleResults[i - 1])),
               qPrintable(QString("Lbl(%1)").arg(i)));
    }
    // The table's last row, read across.
    QString last_row = "30年目";
    for (const int first_field : plan::kPlanColumnFirstFields) {
      last_row += "\\s+" + QRegularExpression::escape(ToQString(plan::testing::WorkedExampleResult(
                               first_field + plan::kPlanRowCount - 1)));
    }
    QVERIFY2(text.contains(QRegularExpression(last_row)), qPrintable(last_row));

    const QString fonts = Run("pdffonts", {path});
    const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!rows.isEmpty());
    for (const QString& row : rows) QVERIFY2(row.contains(" yes "), qPrintable(row));

    QCOMPARE(Run("pdftoppm", {"-r", "50", "-png", "-singlefile", path, folder_.filePath("page")}),
             QString());
    const QImage page(folder_.filePath("page.png"));
    QVERIFY(!page.isNull());
    // Pink, green and yellow where the input, the total and the cumulative
    // cells stand (found by colour in the rendered page).
    QVERIFY(Contains(page, QColor(255, 192, 255)));
    QVERIFY(Contains(page, QColor(128, 255, 128)));
    QVERIFY(Contains(page, QColor(255, 255, 128)));
  }

  // A twenty-digit negative building cost: every number on the page is
  // shown whole or as its end after 「…」, never losing its minus sign; the
  // page rendered by poppler shows its ink where the text layer says, and
  // inside its box.
  void longNegativeNumbersKeepTheirSignAndTheirBox() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    sheet.SetInputText(1, "-99999999999999999999");
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("long.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, {kPrintDate, true}), QString());
    const QList<PageWord> words =
        WordsOf(Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"}));
    QVERIFY(!words.isEmpty());
    QCOMPARE(Run("pdftoppm", {"-r", QString::number(kRenderDpi), "-png", "-singlefile", path,
                              folder_.filePath("long")}),
             QString());
    const QImage page(folder_.filePath("long.png"));
    QVERIFY(!page.isNull());

    // Every cut figure carries its mark, numbered in the order of the
    // sheet, and its note gives the whole text under the field's caption:
    // at the foot of the page or on the pages of notes after it.
    const QString notes = JoinedText(path, 1, PageCount(path));
    static const QRegularExpression marked("^※(\\d+)$");
    int cut = 0;
    for (const SheetControl& control : SheetControls()) {
      const bool input = control.kind == ControlKind::InputField;
      if (!input && control.kind != ControlKind::ResultField) continue;
      const QString whole =
          ToQString(input ? sheet.InputText(control.index) : sheet.ResultText(control.index));
      const QRectF box = PlaceOnPage(control, true);
      QString shown;
      QString mark;
      QRectF text_box;
      for (const PageWord& word : words) {
        if (!box.contains(word.box.center())) continue;
        QVERIFY2(box.contains(word.box), qPrintable(ControlName(control) + ": " + word.text));
        text_box |= word.box;
        if (marked.match(word.text).hasMatch()) {
          mark = word.text;
        } else {
          shown += word.text;
        }
      }
      const QString name = ControlName(control) + " shows " + shown + " for " + whole;
      QVERIFY2(InkSpans(page, control, PixelsOf(text_box), true), qPrintable(name));
      if (shown == whole) {
        QVERIFY2(mark.isEmpty(), qPrintable(name));
        continue;
      }
      ++cut;
      QCOMPARE(mark, QString("※%1").arg(cut));
      const plan::FieldRef field{input ? plan::FieldArray::Text1 : plan::FieldArray::Lbl,
                                 control.index};
      const QString note = mark + " " + ToQString(plan::FieldCaption(field)) + ": " + whole;
      QVERIFY2(notes.contains(Squeezed(note)), qPrintable(note));
      const qsizetype at = shown.indexOf(QChar(0x2026));
      QVERIFY2(at == 0 || (at == 1 && shown.front() == '-'), qPrintable(name));
      QVERIFY2(whole.startsWith(shown.left(at)), qPrintable(name));
      QVERIFY2(whole.endsWith(shown.mid(at + 1)), qPrintable(name));
      QVERIFY2(!whole.startsWith('-') || shown.startsWith('-'), qPrintable(name));
    }
    QVERIFY(cut > 0);
    // More notes than the foot of the page holds: they go on on a page of
    // their own, before the figures' page.
    QVERIFY(cut > 6);
    QCOMPARE(PageCount(path), 2);
    const QString second = Run("pdftotext", {"-f", "2", "-l", "2", path, "-"});
    QVERIFY(second.contains("注記（前のページの続き）"));
    QVERIFY(second.contains("2026年12月20日"));
    QVERIFY(Run("pdftotext", {"-f", "1", "-l", "1", path, "-"})
                .contains("（注記は次のページに続きます）"));
  }

  // A text far too long for any note: its start and its end around the
  // number of characters left out, wrapped within the page's width; a
  // figure of the second page is noted there, numbered after the first's.
  void overlongTextsAreNotedInPart() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    plan::PlanFigures figures = plan::FiguresOfCompletedPlan(sheet);
    const std::string nines(250, '9');
    figures.indicator_texts[0] = nines + "%";
    const std::string typed = "1" + std::string(4998, '0') + "2";
    sheet.SetInputText(7, typed);  // 駐車場, as typed: the window keeps such a text
    const QString path = folder_.filePath("overlong.pdf");
    QCOMPARE(SavePlanPdf(path, sheet,
                         {.printed_on = kPrintDate, .plan_complete = true, .figures = figures}),
             QString());
    // The second page's foot has no room for its note: it goes on a page
    // of its own.
    QCOMPARE(PageCount(path), 3);
    const QString first = JoinedText(path, 1, 1);
    const QString kept = ToQString(typed.substr(0, 240)) + "…（4700 文字省略）…" +
                         ToQString(typed.substr(typed.size() - 60));
    QVERIFY2(first.contains(Squeezed("※1 駐車場: " + kept)), qPrintable(first.right(800)));
    const QString second = JoinedText(path, 2, 3);
    QVERIFY2(second.contains(Squeezed("※2 表面利回り: " + ToQString(nines) + "%")),
             qPrintable(second.right(800)));
    // Wrapped: the note takes several lines, none past the printable area.
    const QRectF paint = DefaultPlanPageLayout().paintRect(QPageLayout::Point);
    const QList<PageWord> words =
        WordsOf(Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"}));
    QSet<int> note_lines;
    for (const PageWord& word : words) {
      QVERIFY2(word.box.right() <= paint.right() + 1, qPrintable(word.text));
      if (word.text.startsWith("0000")) note_lines.insert(qRound(word.box.top()));
    }
    QVERIFY2(note_lines.size() >= 2, qPrintable(QString::number(note_lines.size())));
  }

  // The second page: the figures and the stress table, read back in order
  // under the plan's header (its name and the date).
  void figuresOnTheSecondPage() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("figures.pdf");
    QCOMPARE(SavePlanPdf(path, sheet,
                         {.printed_on = kPrintDate,
                          .plan_complete = true,
                          .plan_name = "山田様 共同住宅",
                          .figures = plan::FiguresOfCompletedPlan(sheet)}),
             QString());
    const QString info = Run("pdfinfo", {path});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    const QString first = Run("pdftotext", {"-layout", "-f", "1", "-l", "1", path, "-"});
    QVERIFY(first.contains("ぬぴろ返済計画表"));
    QVERIFY(!first.contains("表面利回り"));
    const QString second = Run("pdftotext", {"-layout", "-f", "2", "-l", "2", path, "-"});
    QVERIFY(second.contains("山田様 共同住宅"));
    QVERIFY(second.contains("2026年12月20日"));
    QVERIFY(second.contains("金額の単位は万円"));
    for (const char* line : {"表面利回り\\s+12\\.41%", "実質利回り（1〜3年目）\\s+11\\.45%",
                             "実質利回り（4年目以降）\\s+11\\.09%", "返済比率\\s+33\\.33%",
                             "返済余裕率（DSCR）\\s+2\\.68", "損益分岐入居率\\s+41\\.68%",
                             "自己資金\\s+800\\s+万円", "金利上昇・空室時の年間実収入（4年目以降）",
                             "金利\\s+\\+0%\\s+金利\\s+\\+1%\\s+金利\\s+\\+2%\\s+金利\\s+\\+3%",
                             "入居率\\s+100%\\s+403\\s+379\\s+343\\s+307",
                             "入居率\\s+70%\\s+196\\s+172\\s+136\\s+100"}) {
      QVERIFY2(second.contains(QRegularExpression(QString::fromUtf8(line))),
               qPrintable(QString::fromUtf8(line) + "\n" + second));
    }
    QVERIFY(!second.contains("この計画表は計算が完了していません"));
    // Each indicator explained in one line, and the stress table.
    const QStringList lines = second.split('\n');
    for (const plan::Indicator indicator : plan::kIndicators) {
      const QString explanation = ToQString(plan::IndicatorExplanation(indicator));
      const bool one_line = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.trimmed() == explanation;
      });
      QVERIFY2(one_line, qPrintable(explanation));
    }
    QVERIFY(second.contains(ToQString(plan::kStressTableExplanation)));
  }

  // After the figures, the plan over the years: its assumptions with their
  // units, its summary and a row a year of the worked example's golden
  // table, each column's figures right-aligned; then its chart, drawn as
  // vectors (no image on the page, its colours in the rendering) with its
  // words as text; then the inheritance-tax estimate, its negative saving
  // red with its minus sign, and the sentence of what it leaves out. Each
  // page under the plan's header.
  void projectionAndEstatePages() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("projection.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, CompletedDetails(sheet, {{kOtherAssets, "20000"}})),
             QString());
    QCOMPARE(PageCount(path), 8);
    // The table in the smallest type of these pages goes on over three, in
    // two parts of its columns.
    const QString table = Run("pdftotext", {"-layout", "-f", "3", "-l", "5", path, "-"});
    QStringList expected = {"山田様 共同住宅", "2026年12月20日", "金額の単位は万円"};
    for (const auto* line : {"長期収支",
                             "試算期間\\s+35\\s+年",
                             "空室率\\s+5\\s+％",
                             "家賃下落率（年）\\s+1\\s+％",
                             "大規模修繕費\\s+0\\s+万円",
                             "大規模修繕の周期\\s+15\\s+年",
                             "耐用年数\\s+22\\s+年",
                             "建物の固定資産税の減額期間（年）\\s+3\\s+年",
                             "設備の割合（％）\\s+0\\s+％",
                             "設備の耐用年数\\s+15\\s+年",
                             "税の計算\\s+0\\s+一定",
                             "その他の課税所得（万円）\\s+0\\s+万円",
                             "所得税・住民税率\\s+0\\s+％",
                             "返済終了\\s+30年目",
                             "デッドクロス\\s+23年目",
                             "累計がマイナスになる年\\s+—",
                             "税引後CFが初めてマイナスになる年\\s+—",
                             "借入",
                             "返済方法\\s+1\\s+元利均等",
                             "金利が上がる年\\s+0\\s+年",
                             "繰上返済の方法\\s+1\\s+期間短縮",
                             "利息の総額\\s+2112.2",
                             "借入残高\\s+繰上返済\\s+金利",
                             "年数\\s+収入\\s+管理費\\s+固資税・土地\\s+固資税・建物"}) {
      QVERIFY2(table.contains(QRegularExpression(QString::fromUtf8(line))),
               qPrintable(QString::fromUtf8(line) + "\n" + table));
    }
    for (const QString& word : expected) QVERIFY2(table.contains(word), qPrintable(word));
    for (std::size_t year = 1; year <= plan::testing::kWorkedExampleProjectionYears; ++year) {
      QVERIFY2(HoldsRow(table, GoldenRow(year)), qPrintable(GoldenRow(year).join(' ')));
    }
    // The figures of a column end at one right edge.
    const QList<PageWord> words =
        WordsOf(Run("pdftotext", {"-bbox", "-f", "3", "-l", "5", path, "-"}));
    QList<qreal> income_edges;
    for (std::size_t year = 1; year <= plan::testing::kWorkedExampleProjectionYears; ++year) {
      const QString income = ToQString(plan::testing::kWorkedExampleProjection[year - 1][0]);
      for (const PageWord& word : words) {
        if (word.text == income) income_edges << word.box.right();
      }
    }
    QVERIFY(income_edges.size() >= 35);
    const auto [narrowest, widest] = std::minmax_element(income_edges.begin(), income_edges.end());
    QVERIFY2(*widest - *narrowest < 0.5, qPrintable(QString::number(*widest - *narrowest)));

    const QString chart = Run("pdftotext", {"-layout", "-f", "6", "-l", "6", path, "-"});
    for (const QString& word :
         expected + QStringList{"長期収支のグラフ", "税引後CF", "税引後CF（マイナス）", "累計",
                                "借入残高", "デッドクロス 23年目", "借入残高（万円）", "年目",
                                "12000", "5000", "35"}) {
      QVERIFY2(chart.contains(word), qPrintable(word + "\n" + chart));
    }
    QStringList images =
        Run("pdfimages", {"-list", "-f", "6", "-l", "6", path}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);  // the list's two heading lines, no image
    QCOMPARE(Run("pdftoppm", {"-r", "100", "-f", "6", "-l", "6", "-png", "-singlefile", path,
                              folder_.filePath("chart")}),
             QString());
    const QImage chart_page(folder_.filePath("chart.png"));
    // A year's bar and the two lines, in the charts' colours on white.
    const ChartColours& paper = PaperChartColours();
    for (const QColor& colour : {paper.positive_bars, paper.cumulative, paper.balance}) {
      QVERIFY2(Contains(chart_page, colour), qPrintable(colour.name()));
      QVERIFY(testing::Contrast(colour, Qt::white) >= kOutlineContrast);
    }

    const QString estate = Run("pdftotext", {"-layout", "-f", "7", "-l", "7", path, "-"});
    for (const auto& row : std::initializer_list<QStringList>{
             {"その他の財産（万円）", "20000", "万円"},
             {"土地の評価額（貸家建付地）", "1968.0"},
             {"建物の評価額（貸家）", "2100.0"},
             {"相続税評価額（建てない場合）", "23200.0"},
             {"相続税の総額（建てない場合）", "3500.0"},
             {"納める相続税（建てない場合）", "1750.0"},
             // The captions over two rows, their brackets on the second.
             {"年数", "現預金", "借入残高", "特例の減額", "評価額", "相続税評価額", "相続税の総額",
              "差額", "納める相続税", "納める相続税の差"},
             {"（建物）", "（建てた場合）", "（建てた場合）", "（建てた場合）"},
             {"完成時", "0.0", "5000.0", "0.0", "4640.0", "21608.0", "3102.0", "398.0", "1551.0",
              "199.0"},
             {"10年目", "3489.1", "3728.2", "0.0", "2100.0"},
             {"-157.2"},
             {"35年目"},
             {"-3902.0"}}) {
      QVERIFY2(estate.contains(Spaced(row)), qPrintable(row.join(' ') + "\n" + estate));
    }
    for (const QString& word : expected) QVERIFY2(estate.contains(word), qPrintable(word));
    QVERIFY(JoinedText(path, 7, 7).contains(Squeezed(ToQString(plan::kEstateSimplifications))));
    QVERIFY(JoinedText(path, 7, 7)
                .contains(Squeezed(ToQString(plan::EstateNegativeSavingNote(
                    std::get<plan::InheritanceEstimate>(plan::EstimateInheritance(
                        sheet,
                        std::get<plan::Projection>(
                            plan::ProjectPlan(sheet, plan::DefaultAssumptionTexts())),
                        [] {
                          plan::EstateInputTexts inputs = plan::DefaultEstateInputTexts();
                          inputs[plan::EstateInputPosition(plan::EstateInput::OtherAssets)] =
                              "20000";
                          return inputs;
                        }())))))));
    // The negative saving in red, a positive one in black.
    QCOMPARE(Run("pdftoppm", {"-r", QString::number(kRenderDpi), "-f", "7", "-l", "7", "-png",
                              "-singlefile", path, folder_.filePath("estate")}),
             QString());
    const QImage estate_page(folder_.filePath("estate.png"));
    const auto ink_of = [&](const QString& text) {
      const QList<PageWord> estate_words =
          WordsOf(Run("pdftotext", {"-bbox", "-f", "7", "-l", "7", path, "-"}));
      for (const PageWord& word : estate_words) {
        if (word.text == text) return DarkestInk(estate_page, word.box);
      }
      return QColor();
    };
    const QColor negative = ink_of("-157.2");
    QVERIFY2(negative.red() > 150 && negative.green() < 60 && negative.blue() < 60,
             qPrintable(negative.name()));
    const QColor positive = ink_of("398.0");
    QVERIFY2(positive.red() < 60, qPrintable(positive.name()));

    // The chart of the two taxes on the page after, drawn as vectors in
    // the window's colours, its words as text.
    const QString estate_chart = Run("pdftotext", {"-layout", "-f", "8", "-l", "8", path, "-"});
    for (const QString& word :
         expected + QStringList{ToQString(plan::kEstateChartName), ToQString(plan::kTaxWithCaption),
                                ToQString(plan::kTaxWithoutCaption), "万円", "年目", "35"}) {
      QVERIFY2(estate_chart.contains(word), qPrintable(word + "\n" + estate_chart));
    }
    images =
        Run("pdfimages", {"-list", "-f", "8", "-l", "8", path}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2);
    QCOMPARE(Run("pdftoppm", {"-r", "100", "-f", "8", "-l", "8", "-png", "-singlefile", path,
                              folder_.filePath("estate-chart")}),
             QString());
    const QImage estate_chart_page(folder_.filePath("estate-chart.png"));
    for (const QColor& colour : {paper.tax_with, paper.tax_without}) {
      QVERIFY2(Contains(estate_chart_page, colour), qPrintable(colour.name()));
      QVERIFY(testing::Contrast(colour, Qt::white) >= kOutlineContrast);
    }
  }

  // Every page numbered of all at its foot, the pages after the sheet's in
  // type of 8 pt at the least; the sheet's page says, once, what a whole
  // figure's point means.
  void everyPageNumberedInReadableType() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("numbered.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, CompletedDetails(sheet, {{0, "50"}})), QString());
    QVERIFY(testing::NumberedInReadableType(path));
    const std::vector<testing::PrintedPage> pages = testing::PrintedPages(path);
    const QString point_note = Squeezed(ToQString(plan::kWholeFigureNote));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      QCOMPARE(Squeezed(pages[i].text).contains(point_note), i == 0);
    }
  }

  // A plan whose cash flow turns negative in its repair years: the chart's
  // two scales have their zeros on one line (the only 「0」 labels, left and
  // right, at one height), and the amounts' scale reaches no further down
  // than a step below its least value.
  void theChartsScalesShareTheirZeroLine() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const auto repair = plan::AssumptionPosition(plan::Assumption::MajorRepair);
    const QString path = folder_.filePath("repairs.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, CompletedDetails(sheet, {{repair, "1000"}})), QString());
    // The projection's chart comes before the estimate's page and its chart.
    const int chart_page = PageCount(path) - 2;
    const QString page = QString::number(chart_page);
    QVERIFY(Run("pdftotext", {"-f", page, "-l", page, path, "-"})
                .contains(ToQString(plan::kProjectionChartName)));
    QList<qreal> zeros;
    QList<double> amounts;
    for (const PageWord& word :
         WordsOf(Run("pdftotext", {"-bbox", "-f", page, "-l", page, path, "-"}))) {
      if (word.text == "0") zeros << word.box.center().y();
      bool number = false;
      const double value = word.text.toDouble(&number);
      if (number && word.box.right() < 100) amounts << value;
    }
    QCOMPARE(zeros.size(), 2);
    QVERIFY2(std::abs(zeros[0] - zeros[1]) < 0.5, qPrintable(QString::number(zeros[1] - zeros[0])));
    // The worked example with repairs of 1000 every 15 years goes down to
    // -600 or so in those years.
    QVERIFY(!amounts.isEmpty());
    const double lowest = *std::min_element(amounts.begin(), amounts.end());
    QVERIFY2(lowest < 0 && lowest >= -2000, qPrintable(QString::number(lowest)));
  }

  // On a page too narrow for all its columns the table of the years is
  // printed in parts, each under its own heading on every page it takes,
  // its type still 8 pt.
  void aNarrowPageTakesTheTableInParts() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("narrow.pdf");
    const PageDetails details = CompletedDetails(sheet);
    const QPageLayout portrait(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    {
      QPdfWriter pdf(path);
      pdf.setPageLayout(portrait);
      QVERIFY(PrintPlan(pdf, sheet, details));
    }
    const std::vector<testing::PrintedPage> pages = testing::PrintedPages(path);
    QStringList captions;
    for (const plan::ProjectionColumn column : plan::kProjectionColumns)
      captions << ToQString(plan::ProjectionColumnCaption(column));
    QStringList seen;
    int table_pages = 0;
    const QRegularExpression year_row("^\\s*\\d+年目\\s+[0-9.-]+",
                                      QRegularExpression::MultilineOption);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const testing::PrintedPage& page = pages[i];
      if (!page.text.contains(year_row) || !page.text.contains(ToQString(plan::kProjectionTitle)))
        continue;
      ++table_pages;
      QVERIFY2(page.text.contains(ToQString(plan::kProjectionYearHeading)), qPrintable(page.text));
      QVERIFY2(page.smallest_text >= 8 - 0.01, qPrintable(QString::number(page.smallest_text)));
      for (const QString& caption : captions) {
        if (Squeezed(page.text).contains(caption)) seen << caption;
      }
    }
    seen.removeDuplicates();
    QCOMPARE(seen.size(), captions.size());
    // The columns in three parts at least, a page of years each.
    QVERIFY2(table_pages >= 3, qPrintable(QString::number(table_pages)));
  }

  // The loan's block stands under its heading, each choice's word whole
  // beside its number.
  void theLoansChoicesArePrintedWhole() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("loan.pdf");
    const auto at = [](plan::Assumption assumption) {
      return plan::FurtherInputPosition(assumption);
    };
    QCOMPARE(SavePlanPdf(path, sheet,
                         CompletedDetails(sheet, {{at(plan::Assumption::RepaymentMethod), "2"},
                                                  {at(plan::Assumption::PrepaymentMode), "2"}})),
             QString());
    const QString page = Run("pdftotext", {"-layout", "-f", "3", "-l", "3", path, "-"});
    for (const char* line :
         {"借入\\s*\\n\\s*返済方法", "返済方法\\s+2\\s+元金均等\\s",
          "上昇幅（ポイント）\\s+1\\s+ポイント\\s", "繰上返済の方法\\s+2\\s+返済額軽減\\s"}) {
      QVERIFY2(page.contains(QRegularExpression(QString::fromUtf8(line))),
               qPrintable(QString::fromUtf8(line) + "\n" + page));
    }
  }

  // A plan over more years than a page holds goes on over the next page,
  // under the table's header again.
  void longProjectionGoesOnOverPages() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("fifty.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, CompletedDetails(sheet, {{0, "50"}})), QString());
    QCOMPARE(PageCount(path), 9);
    const QString first = Run("pdftotext", {"-layout", "-f", "3", "-l", "3", path, "-"});
    const QString next = Run("pdftotext", {"-layout", "-f", "4", "-l", "4", path, "-"});
    QVERIFY(HoldsRow(first + Run("pdftotext", {"-layout", "-f", "5", "-l", "5", path, "-"}),
                     GoldenRow(1)));
    QVERIFY(!first.contains("50年目"));
    QVERIFY(next.contains("長期収支（続き）"));
    QVERIFY(next.contains(QRegularExpression("年数\\s+収入\\s+管理費")));
    QVERIFY(next.contains(QRegularExpression("50年目(\\s+[0-9.-]+){9}")));
    // Every year's row once, over the two pages.
    for (int year = 1; year <= 50; ++year) {
      const QRegularExpression row(
          "^\\s*" + ToQString(plan::ProjectionYearCaption(year)) + "\\s+[0-9.-]+\\s",
          QRegularExpression::MultilineOption);
      QCOMPARE(first.count(row) + next.count(row), 1);
    }
    QVERIFY(Run("pdftotext", {"-f", "7", "-l", "7", path, "-"}).contains("長期収支のグラフ"));
  }

  // An assumption or an input that is refused prints its reason where its
  // table would stand: a refused assumption stops the chart and the
  // estimate drawn up from the projection too.
  void refusedInputPrintsItsReason_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("reason");
    const plan::MemoryPlanSheet sheet = plan::testing::CompletedWorkedExampleSheet();
    plan::FurtherInputs refused;
    refused.assumptions[plan::AssumptionPosition(plan::Assumption::Vacancy)] = "120";
    const auto projection = plan::ProjectPlan(sheet, refused.assumptions);
    const QString projection_reason = ToQString(plan::ProjectionFailureMessage(
        std::get<plan::ProjectionFailure>(projection), sheet, refused.assumptions));
    QTest::newRow("空室率 120") << 1 << "120" << 4 << 3 << projection_reason;
    QTest::newRow("the estimate without its projection")
        << 1 << "120" << 4 << 4 << ToQString(plan::kEstateNeedsProjection) + projection_reason;
    refused = {};
    refused.estate[plan::EstateInputPosition(plan::EstateInput::Children)] = "21";
    const auto estimate = plan::EstimateInheritance(
        sheet, std::get<plan::Projection>(plan::ProjectPlan(sheet, refused.assumptions)),
        refused.estate);
    QTest::newRow("子の数 21")
        << int(plan::kAssumptions.size() + plan::EstateInputPosition(plan::EstateInput::Children))
        << "21" << 7 << 7
        << ToQString(plan::EstateFailureMessage(std::get<plan::EstateFailure>(estimate), sheet,
                                                refused.estate));
  }

  void refusedInputPrintsItsReason() {
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, pages);
    QFETCH(int, page);
    QFETCH(QString, reason);
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("refused.pdf");
    QCOMPARE(SavePlanPdf(path, sheet,
                         CompletedDetails(
                             sheet, {{static_cast<std::size_t>(position), text.toStdString()}})),
             QString());
    QCOMPARE(PageCount(path), pages);
    const QString shown = JoinedText(path, page, page);
    QVERIFY2(shown.contains(Squeezed(reason)), qPrintable(reason + "\n" + shown));
    QVERIFY(!shown.contains("年数収入"));
    QVERIFY(!shown.contains("現預金"));
  }

  // A plan whose inputs changed after its calculation prints these pages
  // with the mark at their top and their figures greyed.
  void stalePlanGreysTheProjection() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    PageDetails details = CompletedDetails(sheet);
    details.inputs_changed = true;
    const QString path = folder_.filePath("stale-projection.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, details), QString());
    const QString mark = "入力が変更されています";
    for (int page = 3; page <= 6; ++page) {
      QVERIFY2(
          Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"})
              .contains(mark),
          qPrintable(QString::number(page)));
    }
    QCOMPARE(Run("pdftoppm", {"-r", QString::number(kRenderDpi), "-f", "3", "-l", "3", "-png",
                              "-singlefile", path, folder_.filePath("stale-table")}),
             QString());
    const QImage table(folder_.filePath("stale-table.png"));
    for (const PageWord& word :
         WordsOf(Run("pdftotext", {"-bbox", "-f", "3", "-l", "3", path, "-"}))) {
      if (word.text != "4886.6") continue;
      const int darkest = qGray(DarkestInk(table, word.box).rgb());
      QVERIFY2(darkest >= 0x50 && darkest <= 0x70, qPrintable(QString::number(darkest)));
    }
  }

  // A figure without a value is the dash on the second page, as in the
  // window.
  void aFigureWithoutAValueIsADash() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet(plan::testing::kNoValueChanges);
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("no-value.pdf");
    QCOMPARE(SavePlanPdf(path, sheet,
                         {.printed_on = kPrintDate,
                          .plan_complete = true,
                          .figures = plan::FiguresOfCompletedPlan(sheet)}),
             QString());
    const QString second = Run("pdftotext", {"-layout", "-f", "2", "-l", "2", path, "-"});
    for (const char* line :
         {"表面利回り\\s+—\\s", "実質利回り（4年目以降）\\s+—\\s", "返済比率\\s+20\\.00%",
          "入居率\\s+100%\\s+541\\s+—\\s+493\\s+469", "入居率\\s+70%\\s+334\\s+—\\s+286\\s+262"}) {
      QVERIFY2(second.contains(QRegularExpression(QString::fromUtf8(line))),
               qPrintable(QString::fromUtf8(line) + "\n" + second));
    }
  }

  void incompletePlanIsMarked() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    sheet.SetInputText(27, "0");
    QVERIFY(plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("incomplete.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, {kPrintDate, false}), QString());
    QVERIFY(
        Run("pdftotext", {"-layout", path, "-"}).contains("この計画表は計算が完了していません"));
  }

  // A plan whose inputs changed after its calculation says so at the top of
  // the page, in red, and its stale results are greyed as in the window;
  // the header names the plan; the title stands once; the legend that asks
  // for input is not on paper.
  void stalePlanIsMarkedAtTheTop() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    sheet.SetInputText(1, "6000");
    PageDetails details{kPrintDate, true, "駅前の土地", true};
    for (int i = 1; i <= 61; ++i) details.stale_results.set(static_cast<std::size_t>(i));
    const QString path = folder_.filePath("stale.pdf");
    QCOMPARE(SavePlanPdf(path, sheet, details), QString());

    const QString text = Run("pdftotext", {"-layout", path, "-"});
    const QString mark =
        "入力が変更されています：この計画表の結果は変更後の入力で計算されていません";
    QVERIFY2(text.contains(mark), qPrintable(text.left(400)));
    QVERIFY(text.indexOf(mark) < text.indexOf("基本データ"));
    QVERIFY(text.section('\n', 0, 0).contains("駅前の土地"));
    QCOMPARE(text.count("ぬぴろアパート収支計画表"), 1);
    QVERIFY(!text.contains("ピンクの処は必ず入力してください"));

    const QList<PageWord> words = WordsOf(Run("pdftotext", {"-bbox", path, "-"}));
    const QRectF paint = DefaultPlanPageLayout().paintRect(QPageLayout::Point);
    for (const PageWord& word : words) {
      if (mark.startsWith(word.text)) QVERIFY(word.box.top() < paint.top() + 40);
    }
    QCOMPARE(Run("pdftoppm", {"-r", QString::number(kRenderDpi), "-png", "-singlefile", path,
                              folder_.filePath("stale")}),
             QString());
    const QImage page(folder_.filePath("stale.png"));
    QVERIFY(!page.isNull());
    // The mark's red at the top, the greyed result's ink grey, not black.
    QVERIFY(Contains(page.copy(0, 0, page.width(), page.height() / 8), QColor(255, 0, 0)));
    for (const SheetControl& control : SheetControls()) {
      if (control.kind != ControlKind::ResultField || control.index != 1) continue;
      const QRect inner = PixelsOf(PlaceOnPage(Inset(control, kMarginTo)));
      int darkest = 255;
      for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
          darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
      }
      QVERIFY2(darkest >= 0x50 && darkest <= 0x70, qPrintable(QString::number(darkest)));
    }
  }

  // In portrait as in landscape, the header stands at the top of the
  // printable area, not in the middle of the page.
  void headerStandsAtTheTopInEitherOrientation_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
  }

  void headerStandsAtTheTopInEitherOrientation() {
    QFETCH(int, orientation);
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString path = folder_.filePath("oriented.pdf");
    QPageLayout layout = DefaultPlanPageLayout();
    layout.setOrientation(QPageLayout::Orientation(orientation));
    {
      QPdfWriter pdf(path);
      pdf.setPageLayout(layout);
      QVERIFY(PrintPlan(pdf, sheet, {kPrintDate, true}));
    }
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    bool found = false;
    for (const PageWord& word : WordsOf(Run("pdftotext", {"-bbox", path, "-"}))) {
      if (!word.text.contains("2026年12月20日")) continue;
      found = true;
      QVERIFY2(word.box.top() >= paint.top() - 1 && word.box.top() < paint.top() + 20,
               qPrintable(QString::number(word.box.top())));
    }
    QVERIFY(found);
  }

  // A save that cannot be written says why and leaves what was there.
  void failedSaveLeavesNoBrokenFile() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!SavePlanPdf("/proc/version", sheet, {kPrintDate, true}).isEmpty());
    QVERIFY(
        !SavePlanPdf(folder_.filePath("missing/plan.pdf"), sheet, {kPrintDate, true}).isEmpty());
    QVERIFY(!QFile::exists(folder_.filePath("missing/plan.pdf")));

    const QString existing = folder_.filePath("existing.pdf");
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QCOMPARE(SavePlanPdf(existing, sheet, {kPrintDate, true}), QString());
    QFile replaced(existing);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.readAll().startsWith("%PDF-"));
    QCOMPARE(QDir(folder_.path()).entryList({"existing*"}, QDir::Files).size(), 1);
  }

  // The disk fills up while the PDF is written, at its first write or at a
  // later one after a short write: the save fails and says why, the old
  // file keeps its content, and nothing of the new one is left.
  void fullDiskFailsTheSave_data() {
    QTest::addColumn<bool>("fill_first");
    QTest::addColumn<bool>("replace");
    QTest::newRow("a later write, new file") << false << false;
    QTest::newRow("a later write, replaced file") << false << true;
    QTest::newRow("the first write, new file") << true << false;
    QTest::newRow("the first write, replaced file") << true << true;
  }

  void fullDiskFailsTheSave() {
    QFETCH(bool, fill_first);
    QFETCH(bool, replace);
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    const QString whole = folder_.filePath("whole.pdf");
    QCOMPARE(SavePlanPdf(whole, sheet, {kPrintDate, true}), QString());
    // A disk that holds about half of the PDF.
    const auto size = static_cast<std::size_t>(QFileInfo(whole).size());
    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(), size / 2);
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    const QString tiny = QString::fromStdString(disk.Path());
    const QString path = tiny + "/old.pdf";
    if (replace) {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      QCOMPARE(old.write("old\n"), 4);
      old.close();
    }
    if (fill_first) QVERIFY(plan::testing::FillUp(disk.Path()));
    const QStringList before = QDir(tiny).entryList(QDir::AllEntries | QDir::Hidden);

    const QString details = SavePlanPdf(path, sheet, {kPrintDate, true});
    QCOMPARE(details, "「" + path +
                          "」\nディスクの空き容量が足りません。"
                          "元のファイルがあれば、そのまま残っています。");
    QCOMPARE(QDir(tiny).entryList(QDir::AllEntries | QDir::Hidden), before);
    if (replace)
      QCOMPARE(QString::fromStdString(plan::testing::FileContent(path.toStdString())),
               QString("old\n"));
  }

  // A named pipe or a device in the PDF's place stays what it is.
  void onlyARegularFileIsReplaced() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    const QString pipe = folder_.filePath("pipe.pdf");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(SavePlanPdf(pipe, sheet, {kPrintDate, true}).contains("名前付きパイプ"));
    QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));
    const QString link = folder_.filePath("null.pdf");
    QVERIFY(QFile::link("/dev/null", link));
    QVERIFY(SavePlanPdf(link, sheet, {kPrintDate, true}).contains("装置ファイル"));
    QVERIFY(QFileInfo(link).isSymLink());
  }

  // The print dialog's print to a file writes the PDF as 「PDFに保存」 does:
  // whole, in the printer's page layout, and never half on a full disk.
  void printToAFileIsSavedWhole() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QVERIFY(!plan::CalculatePlan(sheet));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(DefaultPlanPageLayout());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_.filePath("printed.pdf"));
    QCOMPARE(PrintPlanTo(TargetOf(printer), sheet, {kPrintDate, true}), QString());
    const QString info = Run("pdfinfo", {folder_.filePath("printed.pdf")});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")),
             qPrintable(info));

    const plan::testing::TinyFileSystem disk(folder_.path().toStdString(), 8192);
    if (!disk.Mounted()) QSKIP(disk.WhyNot().c_str());
    const QString path = QString::fromStdString(disk.Path()) + "/old.pdf";
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write("old\n"), 4);
    old.close();
    printer.setOutputFileName(path);
    QVERIFY(PrintPlanTo(TargetOf(printer), sheet, {kPrintDate, true})
                .contains("ディスクの空き容量が足りません"));
    QCOMPARE(QString::fromStdString(plan::testing::FileContent(path.toStdString())),
             QString("old\n"));
  }

  // The preview draws through the printer without writing its file.
  void previewWritesNoFile() {
    plan::MemoryPlanSheet sheet = WorkedExampleSheet();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = folder_.filePath("previewed.pdf");
    printer.setOutputFileName(path);
    QPrintPreviewWidget preview(&printer);
    int drawn = 0;
    connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* target) {
      ++drawn;
      QCOMPARE(PrintPlanTo(TargetOf(*target), sheet, {kPrintDate, true}), QString());
    });
    preview.updatePreview();
    QVERIFY(drawn > 0);
    QVERIFY(preview.pageCount() >= 1);
    QVERIFY(!QFile::exists(path));
  }

 private:
  // The darkest ink within a word's box on a page rendered at kRenderDpi.
  static QColor DarkestInk(const QImage& image, const QRectF& points) {
    const QRect pixels = PixelsOf(points).intersected(image.rect());
    QColor darkest = Qt::white;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        const QColor ink = image.pixelColor(x, y);
        if (qGray(ink.rgb()) < qGray(darkest.rgb())) darkest = ink;
      }
    }
    return darkest;
  }

  static bool Contains(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  QTemporaryDir folder_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlanPage)
#include "plan_page_test.moc"
