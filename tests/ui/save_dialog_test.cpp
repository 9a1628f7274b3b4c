// The save dialog adds the suffix itself, so that its question before
// replacing a file covers the name that is really written.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/save_dialog.h"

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
