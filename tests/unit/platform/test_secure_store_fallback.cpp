// Runs with DBUS_SESSION_BUS_ADDRESS pointing nowhere: a host without a
// keychain, where the host store must keep secrets in its owner-only file.
#include "platform/file_secure_store.h"
#include "platform/host_secure_store.h"
#include "support/await_task.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "file_probe.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString kSecret = QStringLiteral("s3cr3t-refresh-token-value");

// Counts only lines that begin with the tag, not those that mention it further on.
int linesTagged(const Log::Tap &tap, const QString &tag)
{
    int count = 0;
    for (const QString &line : tap.lines())
        count += line.startsWith(tag) ? 1 : 0;
    return count;
}

} // namespace

class SecureStoreFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("korvex"));
    }

    void secretsGoToTheFileWithOneWarning()
    {
        TempHome home;
        const QString path = HostSecureStore::defaultFallbackFile();
        QCOMPARE(path, home.dataDir() + "/korvex/secure_store_v1.json");

        // Listening starts before the store exists, so a warning from its construction would be
        // counted as well.
        Log::Tap tap;
        HostSecureStore store;
        // Started together, before the backend is known: one choice, one line.
        QCoro::Task<> first = store.write("korvex.account.access_token", kSecret);
        // A QCoro task starts running when it is called, not when it is awaited, so all three
        // calls are under way before the first awaitTask. This value contains kSecret, so the
        // search of the log lines below covers it too.
        QCoro::Task<> second = store.write("lock_pin_hash", kSecret + "-hash");
        QCoro::Task<std::optional<QString>> third = store.read("korvex.account.access_token");
        awaitTask(std::move(first));
        awaitTask(std::move(second));
        awaitTask(std::move(third));
        awaitTask(store.remove("lock_pin_hash"));
        QCOMPARE(awaitTask(store.read("korvex.account.access_token")), kSecret);

        QCOMPARE(linesTagged(tap, "[secure-store]"), 1);
        QVERIFY(tap.contains(path));
        for (const QString &line : tap.lines())
            QVERIFY2(!line.contains(kSecret), qPrintable(line));

        QCOMPARE(modeOf(path), 0600);
        // Reading through FileSecureStore shows that the secret is really in this file and that
        // the removal reached it.
        FileSecureStore file(path);
        QCOMPARE(awaitTask(file.read("korvex.account.access_token")), kSecret);
        QCOMPARE(awaitTask(file.read("lock_pin_hash")), std::nullopt);
        // A new host store has to settle on the same file by itself. It is created after the log
        // lines were counted, so a warning of its own does not disturb the count of one.
        QCOMPARE(awaitTask(HostSecureStore().read("korvex.account.access_token")), kSecret);
    }
};

KORVEX_TEST_GUILESS_MAIN(SecureStoreFallbackTest)
#include "test_secure_store_fallback.moc"
