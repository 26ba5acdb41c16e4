#include "platform/file_secure_store.h"
#include "platform/settings_preference_store.h"
#include "platform/store_leftovers.h"
#include "support/await_task.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "file_probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// What a writer killed mid-save leaves beside the store files (an empty
// QSettings lock, a linked but not yet renamed temporary) must not outlive
// the next start: the lock would stall the next write for 30 s, the
// temporary would keep secrets the store has since dropped.
namespace {

const QByteArray kStaleSecret = R"({"korvex.account.refresh_token": "rotated-away-r7Qx"})";

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Opens one of the two file stores at its host location, writes through it
// and reads the value back from a store opened afresh.
enum class Kind { Preferences, Secrets };

QString locationOf(Kind kind, const TempHome &home)
{
    return kind == Kind::Preferences ? SettingsPreferenceStore::hostLocation()
                                     : home.dataDir() + "/korvex/secure_store_v1.json";
}

void openWriteAndReadBack(Kind kind, const QString &path)
{
    if (kind == Kind::Preferences) {
        SettingsPreferenceStore store;
        store.setText("dns", "9.9.9.9");
        QCOMPARE(SettingsPreferenceStore().text("dns"), QStringLiteral("9.9.9.9"));
    } else {
        FileSecureStore store(path);
        awaitTask(store.write("korvex.account.refresh_token", "fresh-token"));
        FileSecureStore reopened(path);
        QCOMPARE(awaitTask(reopened.read("korvex.account.refresh_token")),
                 QStringLiteral("fresh-token"));
    }
}

// Everything in the store's folder but the store file itself.
QStringList besideTheStore(const QString &path)
{
    QStringList names = QFileInfo(path).absoluteDir().entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QFileInfo(path).fileName());
    return names;
}

// What a kill leaves that the store's opening has to clear: its save's
// temporaries and an empty lock. A lock naming a dead owner is Qt's to take.
QStringList leftToClear(const QString &path)
{
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QFileInfo(path).fileName()) + "\\.[A-Za-z]{6}"));
    QStringList names;
    for (const QString &name : besideTheStore(path)) {
        const bool emptyLock = QFileInfo(path + ".lock").fileName() == name
            && QFileInfo(path + ".lock").size() == 0;
        if (emptyLock || temporary.match(name).hasMatch())
            names << name;
    }
    return names;
}

void openOnly(Kind kind, const QString &path)
{
    if (kind == Kind::Preferences)
        SettingsPreferenceStore store;
    else
        FileSecureStore store(path);
}

// Runs the writer under strace, which kills it with SIGKILL on entering the
// given system call. False when strace is missing or may not trace here.
bool killWriterAt(const QStringList &straceFilter, Kind kind, const QString &path,
                  const QString &value)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return false;
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{"-qq", "-f", "-o", "/dev/null"};
    args << straceFilter << KORVEX_STORE_WRITER
         << (kind == Kind::Preferences ? "preferences" : "secrets") << path << value;
    writer.start(strace, args);
    // strace ends the way its tracee did: killed by the same signal.
    return writer.waitForFinished(60000)
        && (writer.exitStatus() == QProcess::CrashExit || writer.exitCode() == 128 + SIGKILL);
}

} // namespace

class StoreLeftoversTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("korvex")); }
    void init() { _home = std::make_unique<TempHome>(); }
    void cleanup() { _home.reset(); }

    void temporariesOfAKilledSaveGoWhenTheStoreOpens_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("preferences") << Kind::Preferences;
        QTest::newRow("secrets") << Kind::Secrets;
    }

    void temporariesOfAKilledSaveGoWhenTheStoreOpens()
    {
        QFETCH(Kind, kind);
        const QString path = locationOf(kind, *_home);
        const QString folder = QFileInfo(path).absolutePath();
        const QString name = QFileInfo(path).fileName();
        writeFile(path + ".sNlVNq", kStaleSecret);
        writeFile(path + ".QWERTY", kStaleSecret);
        // Names a save never gives its temporaries: someone else's files.
        const QStringList others{
            name + ".bak",    name + ".AbCdE",  name + ".AbCdEfG", name + ".AbCd3f",
            name + ".AbCd-f", name + "xAbCdEf", "x" + name + ".AbCdEf", "other.json.AbCdEf",
        };
        for (const QString &other : others)
            writeFile(folder + '/' + other, other.toUtf8());
        QVERIFY(QDir().mkpath(path + ".Folder"));

        openWriteAndReadBack(kind, path);

        QVERIFY(!QFile::exists(path + ".sNlVNq"));
        QVERIFY(!QFile::exists(path + ".QWERTY"));
        for (const QString &other : others)
            QCOMPARE(contentOf(folder + '/' + other), other.toUtf8());
        QVERIFY(QFileInfo(path + ".Folder").isDir());
        QVERIFY(!contentOf(path).contains("rotated-away"));
    }

    void anEmptyLockLeftByAKilledWriterIsRemovedOnOpen()
    {
        const QString path = SettingsPreferenceStore::hostLocation();
        SettingsPreferenceStore().setText("dns", "1.1.1.1");
        writeFile(StoreLeftovers::lockPath(path), {});

        SettingsPreferenceStore store;
        // Left in place, Qt would take it for a live owner's and make the
        // write below wait 30 s before calling it stale.
        QVERIFY(!QFile::exists(StoreLeftovers::lockPath(path)));
        store.setText("dns", "9.9.9.9");
        QCOMPARE(SettingsPreferenceStore().text("dns"), QStringLiteral("9.9.9.9"));
        QVERIFY(!QFile::exists(StoreLeftovers::lockPath(path)));
    }

    void aLockThatMayBeLiveIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        // Between taking its advisory lock and writing its pid.
        QTest::newRow("empty, held by its creator") << QByteArray() << true;
        // Qt's own stale check reads the owner and decides.
        QTest::newRow("owner written") << QByteArray("1\nkorvex\nhost\n") << false;
    }

    void aLockThatMayBeLiveIsKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        const QString lock = StoreLeftovers::lockPath(SettingsPreferenceStore::hostLocation());
        writeFile(lock, content);
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        if (held)
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

        SettingsPreferenceStore store;
        ::close(fd);

        QVERIFY(QFile::exists(lock));
        QCOMPARE(contentOf(lock), content);
    }

    // A real writer killed at the two points a save can leave something:
    // on writing its pid into the fresh lock, and between the link of the
    // finished temporary and its rename into place.
    void aWriterKilledMidSaveLeavesNothingAfterTheNextOpen_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("onTheLockOwner");
        QTest::newRow("preferences, lock owner") << Kind::Preferences << true;
        QTest::newRow("preferences, rename") << Kind::Preferences << false;
        QTest::newRow("secrets, rename") << Kind::Secrets << false;
    }

    void aWriterKilledMidSaveLeavesNothingAfterTheNextOpen()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, onTheLockOwner);
        const QString path = locationOf(kind, *_home);
        const QStringList killAt = onTheLockOwner
            ? QStringList{"-P", StoreLeftovers::lockPath(path), "-e", "trace=write", "-e",
                          "inject=write:signal=KILL"}
            : QStringList{"-e", "trace=rename", "-e", "inject=rename:signal=KILL"};
        openWriteAndReadBack(kind, path); // the save then goes through a temporary
        if (!killWriterAt(killAt, kind, path, "rotated-away-r7Qx"))
            QSKIP("strace is missing or may not trace here");
        QVERIFY(!leftToClear(path).isEmpty());

        openOnly(kind, path);
        QCOMPARE(leftToClear(path), QStringList());
        openWriteAndReadBack(kind, path);

        QCOMPARE(besideTheStore(path), QStringList());
        QVERIFY(!contentOf(path).contains("rotated-away"));
    }

private:
    std::unique_ptr<TempHome> _home;
};

KORVEX_TEST_GUILESS_MAIN(StoreLeftoversTest)
#include "test_store_leftovers.moc"
