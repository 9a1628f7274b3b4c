// Texts from users shown where Qt would otherwise guess at markup.

#include <QTextDocument>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "ui/widgets/plain_text.h"

namespace ui {
namespace {

class PlainText : public QObject {
  Q_OBJECT

 private slots:
  void shownLiterally_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<b>5</b><font color=red size=7>x</font>";
    QTest::newRow("image") << "<img src=/dev/zero>";
    QTest::newRow("entity") << "&lt;&amp;";
    QTest::newRow("blanks") << "  5  000  ";
    QTest::newRow("line breaks") << "12\n34\n\n56";
  }

  void shownLiterally() {
    QFETCH(QString, text);
    const QString rich = ShownLiterally(text);
    // Qt must detect the result as markup: taken for plain text, its escapes would appear as
    // typed, "&lt;" for "<".
    QVERIFY(Qt::mightBeRichText(rich));
    QTextDocument document;
    document.setHtml(rich);
    // HTML collapses runs of blanks and line breaks, so the "blanks" and "line breaks" rows come
    // back whole only if ShownLiterally encodes both. toPlainText() turns no-break spaces into
    // ordinary ones.
    QCOMPARE(document.toPlainText(), text);
    QCOMPARE(document.toHtml().contains("<img"), false);
  }

  // A typed "[*]" is not the place of the modified mark.
  void windowTitleShowsTypedPlaceholder() {
    QWidget window;
    window.setWindowTitle(LiteralInWindowTitle("A[*]棟") + "[*] — 計画表");
    // Showing creates the native window; before that windowHandle() may be null. Its title has the
    // placeholder already resolved, unlike windowTitle().
    window.show();
    window.setWindowModified(false);
    QCOMPARE(window.windowHandle()->title(), QString("A[*]棟 — 計画表"));
    window.setWindowModified(true);
    QCOMPARE(window.windowHandle()->title(), QString("A[*]棟* — 計画表"));
  }
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::PlainText)
#include "plain_text_test.moc"
