/*
 * Tests RegThemeWatch in two parts: turning the text of a registry query into a SystemBrightness,
 * and running the query command. For the second part a shell script in a temporary folder takes
 * the place of reg, printing prepared text and ending with a chosen exit code. A QSignalSpy on
 * brightnessRead then shows that successful queries report repeatedly and that a failed or missing
 * command reports nothing.
 */
#include "platform/reg_theme_watch.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What "reg query ... /v AppsUseLightTheme" prints, captured on Windows.
QString capturedOutput(const QString &value)
{
    return QStringLiteral("\r\nHKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\r\n"
                          "    AppsUseLightTheme    REG_DWORD    %1\r\n\r\n")
        .arg(value);
}

// A stand-in for "reg" that prints the given output, checks its arguments
// and exits with the given code.
QString writeFakeReg(const QTemporaryDir &dir, const QString &output, int exitCode)
{
    const QString path = dir.filePath("reg");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The output sits in a file of its own and is printed with cat, so the shell never interprets
    // its backslashes and line ends.
    QFile data(dir.filePath("output"));
    if (!data.open(QIODevice::WriteOnly))
        return {};
    data.write(output.toUtf8());
    // The script compares its first four arguments with these and exits with 9 on a mismatch, so a
    // wrong command line shows up as a failed query.
    const QStringList expected = RegThemeWatch::queryArguments();
    script.write(QStringLiteral("#!/bin/sh\n"
                                "[ \"$1\" = '%1' ] && [ \"$2\" = '%2' ] && [ \"$3\" = '%3' ] && [ \"$4\" = '%4' ] || exit 9\n"
                                "cat '%5'\nexit %6\n")
                     .arg(expected[0], expected[1], expected[2], expected[3], data.fileName())
                     .arg(exitCode)
                     .toUtf8());
    // The watch starts the script as a program, which needs the execute bit.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Both files are flushed and closed as the function returns, so the script is complete before
    // a watch can run it.
    return path;
}

} // namespace

class TestRegThemeWatch : public QObject
{
    Q_OBJECT

private slots:
    void parsesTheQueryOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("brightness");
        QTest::newRow("0x0 dark") << capturedOutput("0x0") << int(SystemBrightness::Dark);
        QTest::newRow("0x1 light") << capturedOutput("0x1") << int(SystemBrightness::Light);
        QTest::newRow("0x2 unknown") << capturedOutput("0x2") << int(SystemBrightness::Unknown);
        // Leading zeros must not matter: 0x00000001 is still 1.
        QTest::newRow("upper-case hex 0x00000001") << capturedOutput("0x00000001") << int(SystemBrightness::Light);
        // The data alone would mean dark; the REG_SZ type is what makes it unknown.
        QTest::newRow("another value type") << QStringLiteral("AppsUseLightTheme    REG_SZ    0x0")
                                            << int(SystemBrightness::Unknown);
        QTest::newRow("no value line") << QStringLiteral("ERROR: The system was unable to find the value.")
                                       << int(SystemBrightness::Unknown);
        QTest::newRow("empty") << QString() << int(SystemBrightness::Unknown);
        QTest::newRow("first match wins") << capturedOutput("0x0") + capturedOutput("0x1")
                                          << int(SystemBrightness::Dark);
    }
    void parsesTheQueryOutput()
    {
        QFETCH(QString, output);
        QFETCH(int, brightness);
        QCOMPARE(int(RegThemeWatch::parseOutput(output)), brightness);
    }

    void reportsEachSuccessfulQuery()
    {
        QTemporaryDir dir;
        // The small 20, against 60000 in the later tests, lets a second query come within the
        // spy's default wait of five seconds.
        RegThemeWatch watch(writeFakeReg(dir, capturedOutput("0x0"), 0), 20);
        QSignalSpy read(&watch, &RegThemeWatch::brightnessRead);
        watch.start();
        QVERIFY(read.wait());
        QCOMPARE(read.first().first().value<SystemBrightness>(), SystemBrightness::Dark);
        // It keeps polling.
        QVERIFY(read.wait());
    }

    void aFailedQueryChangesNothing()
    {
        QTemporaryDir dir;
        // The query exits with 1 when the value is absent.
        RegThemeWatch failing(writeFakeReg(dir, capturedOutput("0x1"), 1), 60000);
        QSignalSpy read(&failing, &RegThemeWatch::brightnessRead);
        QTemporaryDir other;
        // The control prints the same valid text but exits with 0, so its report shows that the
        // script works here and that only the exit code keeps the other watch silent.
        RegThemeWatch working(writeFakeReg(other, capturedOutput("0x1"), 0), 60000);
        QSignalSpy control(&working, &RegThemeWatch::brightnessRead);
        failing.start();
        working.start();
        QVERIFY(control.wait());
        // The control may report first, so this waits until the failing watch has no child objects
        // left before the zero is checked.
        QTRY_COMPARE(failing.findChildren<QObject *>().size(), 0);
        QCOMPARE(read.count(), 0);
    }

    void aMissingCommandIsLogged()
    {
        Log::Tap tap;
        RegThemeWatch watch(QStringLiteral("/nonexistent/reg"), 60000);
        QSignalSpy read(&watch, &RegThemeWatch::brightnessRead);
        watch.start();
        // The log line marks the end of the attempt; checking the count earlier would prove
        // nothing.
        QTRY_VERIFY(tap.contains("ThemeProvider: reg query AppsUseLightTheme failed: "));
        QCOMPARE(read.count(), 0);
    }
};

KORVEX_TEST_GUILESS_MAIN(TestRegThemeWatch)
#include "test_reg_theme_watch.moc"
