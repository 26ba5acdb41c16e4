// The client binary starts in the fixed order and brings up its window, with
// and without the engine library.

#include "support/client_process.h"
#include "support/temp_home.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int startTimeoutMs = 30000;
// These are fragments matched with contains(), so the text after them is free to vary.
const QString loadedLine = QStringLiteral("[korvex-ffi] dylib loaded: ");
const QString failedLine = QStringLiteral("[korvex-ffi] dylib load FAILED: ");
const QString firstFrameLine = QStringLiteral("[korvex] first frame after ");

// Gives the index of the first line holding the fragment, or -1. Indices compare as printing
// order, but -1 sorts before every real line, so a line that must exist is either checked for >= 0
// or put on the larger side of the comparison.
qsizetype indexOfLine(const QStringList &lines, const QString &fragment)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(fragment))
            return i;
    }
    return -1;
}

} // namespace

// Each test runs the client as a separate process with its own TempHome and judges it by log
// lines, exit code or the files it leaves.
class TestE2eStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithEngineBesideExecutable();
    void startsWithoutEngine();
    void savesScreenshotOfFirstScreen();
    void endsWhenTheRootWindowCannotBeBuilt();
};

void TestE2eStartup::startsWithEngineBesideExecutable()
{
    TempHome home;
    ClientProcess client(ClientProcess::builtExecutable(), home);
    // With the variable gone, a library path set in the tester's shell cannot decide which engine
    // is loaded.
    client.removeEnvironmentValue(QStringLiteral("LD_LIBRARY_PATH"));
    QVERIFY(client.start());
    QVERIFY2(client.waitForLine(firstFrameLine, startTimeoutMs), qPrintable(client.allOutput()));

    const QStringList lines = client.lines();
    const qsizetype loaded = indexOfLine(lines, loadedLine);
    QVERIFY2(loaded >= 0, qPrintable(client.allOutput()));
    // A missing first-frame line would be -1 and fail here as well.
    QVERIFY(loaded < indexOfLine(lines, firstFrameLine));
    QCOMPARE(indexOfLine(lines, failedLine), -1);

    // The engine was asked to repair host networking before the first screen:
    // it says so in its own log.
    QFile engineLog(home.stateDir() + QStringLiteral("/korvex/korvex.log"));
    QVERIFY2(engineLog.open(QIODevice::ReadOnly), qPrintable(engineLog.fileName()));
    QVERIFY(engineLog.readAll().toLower().contains("recover"));
}

void TestE2eStartup::startsWithoutEngine()
{
    // The copy is the sole file in this directory, so no engine lies beside it. Declared before
    // the client, the directory is removed only after the client object is destroyed.
    QTemporaryDir lonely;
    const QString copy = lonely.filePath(QStringLiteral("korvex"));
    QVERIFY(QFile::copy(ClientProcess::builtExecutable(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner));

    TempHome home;
    ClientProcess client(copy, home);
    client.removeEnvironmentValue(QStringLiteral("LD_LIBRARY_PATH"));
    QVERIFY(client.start());
    QVERIFY2(client.waitForLine(firstFrameLine, startTimeoutMs), qPrintable(client.allOutput()));

    const QStringList lines = client.lines();
    const qsizetype failed = indexOfLine(lines, failedLine);
    QVERIFY2(failed >= 0, qPrintable(client.allOutput()));
    QVERIFY(lines[failed].size() > failedLine.size()); // carries the reason
    // Recovery still ran, failed, and did not stop the start.
    QVERIFY(indexOfLine(lines, QStringLiteral("[korvex-bridge] recoverNetworking failed: ")) > failed);
    QCOMPARE(indexOfLine(lines, loadedLine), -1);
}

void TestE2eStartup::savesScreenshotOfFirstScreen()
{
    TempHome home;
    const QString shot = home.path() + QStringLiteral("/shots/first.png");
    ClientProcess client(ClientProcess::builtExecutable(), home);
    client.setArguments({QStringLiteral("--screenshot"), shot,
                         QStringLiteral("--quit-after-screenshot")});
    QVERIFY(client.start());
    // The run is meant to end by itself, so the test waits for the exit instead of a log line.
    QVERIFY2(client.waitForExit(startTimeoutMs), qPrintable(client.allOutput()));
    QCOMPARE(client.exitCode(), 0);

    // A null image covers both a missing file and one that cannot be decoded.
    const QImage image(shot);
    QVERIFY2(!image.isNull(), qPrintable(client.allOutput()));
    // These are lower bounds, so a larger window or a higher pixel ratio passes too.
    QVERIFY(image.width() >= 360 && image.height() >= 560);
    QVERIFY(indexOfLine(client.lines(), QStringLiteral("[korvex] screenshot saved: ")) >= 0);
}

void TestE2eStartup::endsWhenTheRootWindowCannotBeBuilt()
{
    // A root whose QML does not build: it imports a module that is nowhere.
    TempHome home;
    const QString root = home.path() + QStringLiteral("/BrokenRoot.qml");
    QFile broken(root);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick\nimport Korvex.NoSuchModule\nWindow { visible: true }\n");
    // Closing flushes the text, so the client finds the whole file.
    broken.close();

    ClientProcess client(ClientProcess::builtExecutable(), home);
    // The variable gets a file URL, not a bare path.
    client.setEnvironmentValue(QStringLiteral("KORVEX_ROOT_QML"), QUrl::fromLocalFile(root).toString());
    QVERIFY(client.start());
    QVERIFY2(client.waitForExit(startTimeoutMs), qPrintable(client.allOutput()));
    // A client that stayed alive without a window would already have failed at the timeout above.
    QCOMPARE(client.exitCode(), 1);
    QVERIFY(indexOfLine(client.lines(), QStringLiteral("[korvex] root window could not be built")) >= 0);
    QCOMPARE(indexOfLine(client.lines(), firstFrameLine), -1);
}

// The test process needs no display of its own; the windows belong to the clients it starts.
QTEST_GUILESS_MAIN(TestE2eStartup)
#include "test_e2e_startup.moc"
