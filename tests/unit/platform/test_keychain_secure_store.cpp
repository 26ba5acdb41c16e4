// Runs inside tests/support/with-keyring.sh: a private session bus with a
// real, unlocked Secret Service.
#include "platform/aes_gcm_data_protection.h"
#include "platform/file_secure_store.h"
#include "platform/host_secure_store.h"
#include "platform/keychain_probe.h"
#include "platform/keychain_secure_store.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/temp_home.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTest>
#include <QUuid>

namespace {

// What the Secret Service itself holds for the key, asked through its own
// command-line client rather than through the code under test.
std::optional<QString> lookUp(const QString &key)
{
    QProcess tool;
    // The lookup finds an entry only if the store filed it under these same two attributes.
    tool.start("secret-tool", {"lookup", "server", "korvex", "user", key});
    // A tool that fails to start also ends up here. Aborting keeps that from being mistaken for a
    // key that is not there.
    if (!tool.waitForFinished() || tool.exitStatus() != QProcess::NormalExit)
        qFatal("secret-tool did not run");
    if (tool.exitCode() != 0)
        return std::nullopt;
    // The output is not trimmed, so a stray line break in the stored value would fail the
    // comparison.
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The keyring outlives a single test, unlike a TempHome, so a random suffix keeps entries of
// earlier tests out of the way.
QString uniqueKey(const QString &stem)
{
    return stem + "." + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Searches the raw bytes of files at any depth, hidden ones included, so a match is found whatever
// the file's format.
bool anyFileContains(const QString &root, const QByteArray &needle)
{
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace

class KeychainSecureStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("korvex"));
        // Checked once before the tests, so a missing keyring gives one clear message instead of a
        // failure in each of them.
        QVERIFY2(awaitTask(KeychainProbe::available()),
                 "no Secret Service: run this test through tests/support/with-keyring.sh");
        QVERIFY2(lookUp("no-such-key") == std::nullopt, "secret-tool cannot reach the keyring");
    }

    void valuesLandInTheSecretService_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("token") << "eyJhbGciOiJIUzI1NiJ9.payload.signature";
        QTest::newRow("unicode") << "пароль 密码 🔑";
        QTest::newRow("quotes and lines") << "{\"a\": \"b\"}\nline two";
        QTest::newRow("long") << QString(8000, u'k');
    }

    void valuesLandInTheSecretService()
    {
        QFETCH(QString, value);
        const QString key = uniqueKey("korvex.account.refresh_token");

        KeychainSecureStore store;
        awaitTask(store.write(key, value));
        QCOMPARE(lookUp(key), value);
        QCOMPARE(awaitTask(store.read(key)), value);
        // A second store object must find the value as well, so it cannot come from the first
        // one's memory.
        QCOMPARE(awaitTask(KeychainSecureStore().read(key)), value);

        awaitTask(store.write(key, "replaced"));
        QCOMPARE(awaitTask(store.read(key)), QStringLiteral("replaced"));
        awaitTask(store.remove(key));
        // Asking the service directly shows that the entry is really gone, not just hidden by the
        // store.
        QCOMPARE(lookUp(key), std::nullopt);
        QCOMPARE(awaitTask(store.read(key)), std::nullopt);
    }

    void anEmptyValueIsStillAValue()
    {
        const QString key = uniqueKey("lock_pin_hash");
        KeychainSecureStore store;
        awaitTask(store.write(key, QString()));
        // The comparison holds only if a value is present; nullopt does not equal an empty string.
        QCOMPARE(awaitTask(store.read(key)), QString());
    }

    void absentKeysAreNoErrors()
    {
        KeychainSecureStore store;
        QCOMPARE(awaitTask(store.read(uniqueKey("absent"))), std::nullopt);
        // There is no result to compare: an exception from the task would fail the test.
        awaitTask(store.remove(uniqueKey("absent")));
    }

    void theHostStoreUsesTheKeychainQuietly()
    {
        TempHome home;
        const QString key = uniqueKey("korvex.account.access_token");
        // The tap is in place before the store exists, so messages from its construction are
        // caught too.
        Log::Tap tap;
        HostSecureStore store;
        awaitTask(store.write(key, "token"));
        QCOMPARE(lookUp(key), QStringLiteral("token"));
        QVERIFY(!QFile::exists(HostSecureStore::defaultFallbackFile()));
        QVERIFY(!tap.contains("[secure-store]"));
    }

    // HostSecureStore prefers the keychain but still honours entries in the fallback file. Each
    // entry leaves the file when its key is written or removed, and the file goes with its last
    // entry.
    void aFileLeftByARunWithoutKeychainIsReadThenRetired()
    {
        TempHome home;
        const QString moved = uniqueKey("moved");
        const QString removed = uniqueKey("removed");
        const QString kept = uniqueKey("kept");
        FileSecureStore leftover(HostSecureStore::defaultFallbackFile());
        awaitTask(leftover.write(moved, "from the file"));
        awaitTask(leftover.write(removed, "stale"));
        awaitTask(leftover.write(kept, "still there"));

        HostSecureStore store;
        // The keychain has no such key yet, so the read has to fall through to the file.
        QCOMPARE(awaitTask(store.read(moved)), QStringLiteral("from the file"));

        awaitTask(store.write(moved, "new"));
        QCOMPARE(lookUp(moved), QStringLiteral("new"));
        // The write must also drop the file's copy; otherwise the old value could return once the
        // keychain entry is removed.
        QCOMPARE(awaitTask(leftover.read(moved)), std::nullopt);

        awaitTask(store.remove(removed));
        // Removal has to reach the file as well, or this read would fall through and bring "stale"
        // back.
        QCOMPARE(awaitTask(store.read(removed)), std::nullopt);
        // Writing and removing the other two keys must leave this entry alone.
        QCOMPARE(awaitTask(store.read(kept)), QStringLiteral("still there"));

        awaitTask(store.remove(kept));
        QVERIFY(!leftover.exists());
    }

    void theDataProtectionKeyLivesInTheKeychainOnly()
    {
        TempHome home;
        // This key has a fixed name and may be left from an earlier run, so it is removed to make
        // protect create a new one.
        awaitTask(KeychainSecureStore().remove(AesGcmDataProtection::kKeyName));
        HostSecureStore store;
        AesGcmDataProtection protection(store);
        const QString sealed = awaitTask(protection.protect("psk-value"));

        const std::optional<QString> key = lookUp(AesGcmDataProtection::kKeyName);
        QVERIFY(key.has_value());
        // The keychain holds the key as Base64 text; decoded it must be 32 bytes, the size of an
        // AES-256 key.
        QCOMPARE(QByteArray::fromBase64(key->toLatin1()).size(), 32);
        // The home is searched for both forms of the key, the Base64 text and the decoded bytes,
        // since either would give it away.
        QVERIFY(!anyFileContains(home.path(), key->toLatin1()));
        QVERIFY(!anyFileContains(home.path(), QByteArray::fromBase64(key->toLatin1())));

        // A new object starts without the key in memory and must fetch it through the store to
        // open the sealed value.
        AesGcmDataProtection restarted(store);
        QCOMPARE(awaitTask(restarted.unprotect(sealed)), QStringLiteral("psk-value"));
    }
};

KORVEX_TEST_GUILESS_MAIN(KeychainSecureStoreTest)
#include "test_keychain_secure_store.moc"
