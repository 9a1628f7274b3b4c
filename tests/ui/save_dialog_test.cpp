// The save dialog adds the suffix itself, so that its question before
// replacing a file covers the name that is really written.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/widgets/save_dialog.h"
#include "ui/widgets/text_conversion.h"
#include "wording/document_text.h"

namespace ui {
namespace {

// Runs act on the next modal widget of type T once it is shown, from the
// event loop that shows it (the dialog's own exec()).
template <typename T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
    if (widget == nullptr || !widget->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(widget);
  });
  timer->start();
}

class SaveDialog : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QFile old(folder_.filePath("report.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write("old"), 3);
    old.close();
    QVERIFY(QDir(folder_.path()).mkdir("real"));
    QFile target(folder_.filePath("real/target.pdf"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QVERIFY(QFile::link("real/target.pdf", folder_.filePath("link.pdf")));
    QVERIFY(QFile::link("link.pdf", folder_.filePath("link-to-link.pdf")));
    QVERIFY(QFile::link("nowhere.pdf", folder_.filePath("dangling.pdf")));
  }

  // The name typed, whether the dialog must ask before replacing, the
  // answer, and the path the dialog gives back.
  void typedNameIsCompletedBeforeTheQuestion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("without the suffix, kept") << "report" << true << QMessageBox::No << QString();
    QTest::newRow("without the suffix, replaced")
        << "report" << true << QMessageBox::Yes << "report.pdf";
    QTest::newRow("with the suffix, kept") << "report.pdf" << true << QMessageBox::No << QString();
    QTest::newRow("a new name") << "new" << false << QMessageBox::NoButton << "new.pdf";
  }

  void typedNameIsCompletedBeforeTheQuestion() {
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, chosen);
    bool asked = false;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name != nullptr);
      name->setText(typed);
      if (asks) {
        WhenShown<QMessageBox>([&, dialog](QMessageBox* question) {
          asked = true;
          question->button(answer)->click();
          // Kept: the file dialog stays open for another name.
          if (answer == QMessageBox::No) QTimer::singleShot(0, dialog, &QDialog::reject);
        });
      }
      QMetaObject::invokeMethod(dialog, "accept");  // as the 「保存」 button does
    });
    const QString path = AskWhereToSave(
        nullptr, {"PDFに保存", folder_.filePath("収支計画表_20261220.pdf"), "PDF (*.pdf)", "pdf"});
    QCOMPARE(asked, asks);
    QCOMPARE(path, chosen.isEmpty() ? QString() : folder_.filePath(chosen));
  }

  // A name that is a link asks once, naming the file at the end of the
  // links, which the save replaces; the path given back is the link's, for
  // the save to write through. A dangling link replaces nothing: no question.
  void aLinkAsksAboutTheFileItLeadsTo_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("questions");
    const QString target = QFileInfo(folder_.filePath("real/target.pdf")).canonicalFilePath();
    const auto question = [&](const char* link) {
      return QStringList{
          ToQString(plan::ReplaceLinkedFileQuestion(link, ToFileSystemPath(target)))};
    };
    QTest::newRow("a link, kept") << "link.pdf" << QMessageBox::No << QString()
                                  << question("link.pdf");
    QTest::newRow("a link without the suffix, replaced")
        << "link" << QMessageBox::Yes << "link.pdf" << question("link.pdf");
    QTest::newRow("a link to a link, replaced")
        << "link-to-link.pdf" << QMessageBox::Yes << "link-to-link.pdf"
        << question("link-to-link.pdf");
    QTest::newRow("a dangling link")
        << "dangling.pdf" << QMessageBox::NoButton << "dangling.pdf" << QStringList();
  }

  void aLinkAsksAboutTheFileItLeadsTo() {
    QFETCH(QString, typed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, chosen);
    QFETCH(QStringList, questions);
    // Every question shown while the dialog is open is answered and kept, so
    // that a second one (Qt's own after the program's) shows too.
    QStringList asked;
    QPointer<QFileDialog> file_dialog;
    QTimer answering;
    answering.setInterval(5);
    connect(&answering, &QTimer::timeout, [&] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (question == nullptr || !question->isVisible()) return;
      asked << question->text();
      QVERIFY(question->button(answer) != nullptr);
      question->button(answer)->click();
      // Kept: the file dialog stays open for another name.
      if (answer == QMessageBox::No) QTimer::singleShot(0, file_dialog, &QDialog::reject);
    });
    answering.start();
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      file_dialog = dialog;
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      QMetaObject::invokeMethod(dialog, "accept");  // as the 「保存」 button does
    });
    const QString path = AskWhereToSave(
        nullptr, {"PDFに保存", folder_.filePath("収支計画表_20261220.pdf"), "PDF (*.pdf)", "pdf"});
    answering.stop();
    QCOMPARE(asked, questions);
    QCOMPARE(path, chosen.isEmpty() ? QString() : folder_.filePath(chosen));
  }

  // The suggested name and folder are those of the request.
  void suggestsTheRequestedPath() {
    QString suggested;
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      suggested = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      QCOMPARE(dialog->directory().absolutePath(), QDir(folder_.path()).absolutePath());
      dialog->reject();
    });
    QCOMPARE(AskWhereToSave(nullptr, {"PDFに保存", folder_.filePath("収支計画表_20261220.pdf"),
                                      "PDF (*.pdf)", "pdf"}),
             QString());
    QCOMPARE(suggested, QString("収支計画表_20261220.pdf"));
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace
}  // namespace ui

QTEST_MAIN(ui::SaveDialog)
#include "save_dialog_test.moc"
