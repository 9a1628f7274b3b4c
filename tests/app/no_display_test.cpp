// The program started where no window can be shown, and with arguments it
// does not take: it says why and ends with a status its manual page lists,
// never with Qt's advice to reinstall and an abort.

#include <QProcess>
#include <QtTest>

namespace {

struct Ended {
  int status = -1;
  QString error_output;
};

Ended Run(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(APARTMENT_PLAN_PROGRAM, arguments);
  if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// The environment of a session without any window system.
QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(name);
  }
  return environment;
}

// An X display number with no server behind it.
QString UnusedDisplay() {
  for (int number = 97; number < 200; ++number) {
    if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
        !QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
      return QString(":%1").arg(number);
    }
  }
  return ":199";
}

class NoDisplay : public QObject {
  Q_OBJECT

 private slots:
  void noDisplayIsNamedAndEndsWithItsStatus_data() {
    QTest::addColumn<QString>("display");  // DISPLAY, empty for unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    const QString unused = UnusedDisplay();
    QTest::newRow("DISPLAY unset") << QString() << QStringList{} << "DISPLAY が設定されていません";
    QTest::newRow("DISPLAY that does not answer")
        << unused << QStringList{} << "「" + unused + "」";
    QTest::newRow("-display that does not answer")
        << QString() << QStringList{"-display", unused} << "「" + unused + "」";
    QTest::newRow("-platform xcb without DISPLAY")
        << QString() << QStringList{"-platform", "xcb"} << "DISPLAY が設定されていません";
  }

  void noDisplayIsNamedAndEndsWithItsStatus() {
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QProcessEnvironment environment = WithoutDisplay();
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    const Ended ended = Run(arguments, environment);
    QCOMPARE(ended.status, 1);
    QVERIFY2(ended.error_output.startsWith("apartment-plan: 画面（ディスプレイ"),
             qPrintable(ended.error_output));
    QVERIFY(ended.error_output.contains(named));
    QVERIFY(ended.error_output.contains("could not be opened") ||
            ended.error_output.contains("No display could be opened"));
    QVERIFY(!ended.error_output.contains("Reinstalling"));
  }

  // A window system Qt does not have is named as such, with those it has,
  // whether -platform or QT_QPA_PLATFORM asked for it, with or without a
  // display; a list of them is named when Qt has none of the list.
  void anUnknownPlatformIsNamed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable");  // QT_QPA_PLATFORM, empty for unset
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("named");
    QTest::newRow("-platform") << QStringList{"-platform", "nonexistent"} << QString() << QString()
                               << "「nonexistent」";
    QTest::newRow("-platform with a display")
        << QStringList{"-platform", "nonexistent:option"} << QString() << UnusedDisplay()
        << "「nonexistent:option」";
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{} << "nonexistent;bogus" << QString() << "「nonexistent;bogus」";
  }

  void anUnknownPlatformIsNamed() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(QString, display);
    QFETCH(QString, named);
    QProcessEnvironment environment = WithoutDisplay();
    if (!variable.isEmpty()) environment.insert("QT_QPA_PLATFORM", variable);
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    const Ended ended = Run(arguments, environment);
    QCOMPARE(ended.status, 1);
    QVERIFY2(ended.error_output.startsWith("apartment-plan: 表示の仕組み" + named),
             qPrintable(ended.error_output));
    QVERIFY(ended.error_output.contains("is not available here"));
    QVERIFY2(ended.error_output.contains("offscreen"), qPrintable(ended.error_output));
    QVERIFY(!ended.error_output.contains("ディスプレイ"));
    QVERIFY(!ended.error_output.contains("Reinstalling"));
  }

  // Qt's options that the program does not pass on, and the forms Qt does
  // not read, are refused before Qt starts: -stylesheet never reads.
  void refusedQtOptionsEndWithStatusTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("-platform=offscreen") << QStringList{"-platform=offscreen"} << "次の引数に";
    QTest::newRow("--platform=offscreen") << QStringList{"--platform=offscreen"} << "次の引数に";
    QTest::newRow("-stylesheet /dev/zero")
        << QStringList{"-stylesheet", "/dev/zero"} << "この Qt のオプションは使えません";
    QTest::newRow("-session") << QStringList{"-session", "x"} << "この Qt のオプションは使えません";
  }

  void refusedQtOptionsEndWithStatusTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Ended ended = Run(arguments, WithoutDisplay());
    QCOMPARE(ended.status, 2);
    QVERIFY2(ended.error_output.contains(said), qPrintable(ended.error_output));
    QVERIFY(ended.error_output.contains("Usage: apartment-plan"));
  }
};

}  // namespace

QTEST_GUILESS_MAIN(NoDisplay)
#include "no_display_test.moc"
