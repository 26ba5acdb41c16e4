#include "platform/aes_gcm_data_protection.h"
#include "platform/store_error.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/test_class.h"

#include <QTest>

#include <vector>

namespace {

const QString kKeyName = AesGcmDataProtection::kKeyName;

QString reseal(const QString &sealed, const std::function<void(QByteArray &)> &change)
{
    QByteArray blob = QByteArray::fromBase64(sealed.mid(DataProtection::kAesGcmTag.size()).toLatin1());
    change(blob);
    return DataProtection::kAesGcmTag + QString::fromLatin1(blob.toBase64());
}

// The ways a stored value can go bad, applied to a freshly sealed one.
QString damaged(const QString &sealed, const QString &how)
{
    const qsizetype body = DataProtection::kAesGcmTag.size();
    if (how == "nonce bit")
        return reseal(sealed, [](QByteArray &b) { b[0] = char(b[0] ^ 0x01); });
    if (how == "ciphertext bit")
        return reseal(sealed, [](QByteArray &b) { b[13] = char(b[13] ^ 0x80); });
    if (how == "tag bit")
        return reseal(sealed, [](QByteArray &b) { b[b.size() - 1] = char(b[b.size() - 1] ^ 0x01); });
    if (how == "cut short")
        return reseal(sealed, [](QByteArray &b) { b.chop(1); });
    if (how == "bytes appended")
        return reseal(sealed, [](QByteArray &b) { b.append("xy"); });
    if (how == "shorter than nonce and tag")
        return reseal(sealed, [](QByteArray &b) { b.truncate(20); });
    if (how == "not base64")
        return sealed.left(body + 4) + "*" + sealed.mid(body + 5);
    if (how == "non-Latin character")
        return sealed.left(body + 4) + QStringLiteral("Ж") + sealed.mid(body + 5);
    if (how == "nothing after the tag")
        return sealed.left(body);
    if (how == "another scheme")
        return DataProtection::kDpapiTag + sealed.mid(body);
    return sealed;
}

} // namespace

class DataProtectionTest : public QObject
{
    Q_OBJECT

private slots:
    void textComesBackProtectedAndWhole_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << "";
        QTest::newRow("token") << "eyJhbGciOiJIUzI1NiJ9.payload.signature";
        QTest::newRow("unicode") << "пароль 密码 🔑 سلام";
        QTest::newRow("saved configs JSON")
            << "[{\"server\":\"a.example:443\",\"psk\":\"k3y\"},\n{\"server\":\"b\"}]";
        QTest::newRow("long") << QString(100000, u'p');
        QTest::newRow("already looks protected") << "kvxp1:AAAA";
    }

    void textComesBackProtectedAndWhole()
    {
        QFETCH(QString, plain);
        MemorySecureStore store;
        AesGcmDataProtection protection(store);

        const QString sealed = awaitTask(protection.protect(plain));
        QVERIFY(sealed.startsWith(DataProtection::kAesGcmTag));
        QVERIFY(DataProtection::isProtected(sealed));
        QVERIFY(!sealed.contains(plain) || plain.size() < 4);
        QCOMPARE(awaitTask(protection.unprotect(sealed)), plain);

        // A later run: the key comes from the store, not from memory.
        AesGcmDataProtection restarted(store);
        QCOMPARE(awaitTask(restarted.unprotect(sealed)), plain);
    }

    void plainValuesFromEarlierVersionsComeBackAsTheyAre_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("JSON array") << "[{\"server\":\"x\",\"psk\":\"k\"}]";
        QTest::newRow("JSON object") << "{\"access\":\"a\"}";
        QTest::newRow("token") << "eyJhbGciOiJIUzI1NiJ9.payload.signature";
        QTest::newRow("unknown version") << "kvxp2:AAAA";
        QTest::newRow("upper case tag") << "KVXP1:AAAA";
        QTest::newRow("tag without colon") << "kvxp1";
    }

    void plainValuesFromEarlierVersionsComeBackAsTheyAre()
    {
        QFETCH(QString, stored);
        MemorySecureStore store;
        store.readFailure().always();
        AesGcmDataProtection protection(store);

        QVERIFY(!DataProtection::isProtected(stored));
        QCOMPARE(awaitTask(protection.unprotect(stored)), stored);
        QCOMPARE(store.readCount(), 0);
    }

    void theSameTextProtectsDifferentlyEachTime()
    {
        MemorySecureStore store;
        AesGcmDataProtection protection(store);
        const QString first = awaitTask(protection.protect("psk"));
        const QString second = awaitTask(protection.protect("psk"));
        QVERIFY(first != second);
        QCOMPARE(awaitTask(protection.unprotect(second)), QStringLiteral("psk"));
    }

    void aDamagedValueThrowsInsteadOfGivingGarbage_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"nonce bit", "ciphertext bit", "tag bit", "cut short",
                                "bytes appended", "shorter than nonce and tag", "not base64",
                                "non-Latin character", "nothing after the tag", "another scheme"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void aDamagedValueThrowsInsteadOfGivingGarbage()
    {
        QFETCH(QString, how);
        MemorySecureStore store;
        AesGcmDataProtection protection(store);
        const QString sealed = awaitTask(protection.protect("a pre-shared key"));
        const QString bad = damaged(sealed, how);
        QVERIFY(bad != sealed);

        try {
            awaitTask(protection.unprotect(bad));
            QFAIL("a damaged value was opened");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), StoreError::Code::Integrity);
        }
    }

    void anotherKeyCannotOpenTheValue()
    {
        MemorySecureStore mine;
        MemorySecureStore theirs;
        AesGcmDataProtection protection(mine);
        AesGcmDataProtection other(theirs);
        const QString sealed = awaitTask(protection.protect("token"));
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(other.unprotect(sealed)));
    }

    void concurrentFirstCallsMakeOneKey()
    {
        MemorySecureStore store;
        AesGcmDataProtection protection(store);
        std::vector<QCoro::Task<QString>> calls;
        for (const char *plain : {"a", "b", "c"})
            calls.push_back(protection.protect(plain));

        QStringList sealed;
        for (QCoro::Task<QString> &call : calls)
            sealed.append(awaitTask(std::move(call)));

        QCOMPARE(store.writeCount(), 1);
        QVERIFY(store.values().contains(kKeyName));
        AesGcmDataProtection restarted(store);
        QCOMPARE(awaitTask(restarted.unprotect(sealed[0])), QStringLiteral("a"));
        QCOMPARE(awaitTask(restarted.unprotect(sealed[2])), QStringLiteral("c"));
    }

    void aKeyThatCannotBeReadIsNeverReplaced()
    {
        MemorySecureStore store;
        store.readFailure().once();
        AesGcmDataProtection protection(store);

        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(protection.protect("x")));
        QCOMPARE(store.writeCount(), 0);
        // The failure is not remembered: the next call loads (here: makes) the key.
        const QString sealed = awaitTask(protection.protect("x"));
        QCOMPARE(awaitTask(protection.unprotect(sealed)), QStringLiteral("x"));
    }

    void callersWaitingOnOneKeyLoadShareItsFailure()
    {
        MemorySecureStore store;
        store.readFailure().once();
        AesGcmDataProtection protection(store);
        QCoro::Task<QString> first = protection.protect("a");
        QCoro::Task<QString> second = protection.protect("b");

        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(std::move(first)));
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(std::move(second)));
        QCOMPARE(store.writeCount(), 0);
    }

    void aKeyThatCannotBeKeptFailsTheCall()
    {
        MemorySecureStore store;
        store.writeFailure().once();
        AesGcmDataProtection protection(store);
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(protection.protect("x")));
        QVERIFY(!store.values().contains(kKeyName));
        QVERIFY(awaitTask(protection.protect("x")).startsWith(DataProtection::kAesGcmTag));
    }

    void aMalformedStoredKeyIsReportedNotReplaced_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::newRow("empty") << "";
        QTest::newRow("not base64") << "not a key!";
        QTest::newRow("too short") << QString::fromLatin1(QByteArray(16, 'k').toBase64());
        QTest::newRow("too long") << QString::fromLatin1(QByteArray(33, 'k').toBase64());
    }

    void aMalformedStoredKeyIsReportedNotReplaced()
    {
        QFETCH(QString, storedKey);
        MemorySecureStore store;
        awaitTask(store.write(kKeyName, storedKey));
        AesGcmDataProtection protection(store);

        try {
            awaitTask(protection.protect("x"));
            QFAIL("protected with a malformed key");
        } catch (const StoreError &error) {
            QCOMPARE(error.code(), StoreError::Code::Format);
        }
        QCOMPARE(store.values().value(kKeyName), storedKey);
        QCOMPARE(store.writeCount(), 1);
    }
};

KORVEX_TEST_GUILESS_MAIN(DataProtectionTest)
#include "test_data_protection.moc"
