// Device identity: where the identifier comes from, how it is kept, and that
// it is resolved once per process.
#include "account/device_id_service.h"
#include "support/await_task.h"
#include "support/memory_secure_store.h"
#include "support/test_class.h"

#include <QCoroTimer>

#include <QRegularExpression>
#include <QtTest>

namespace {

// The tests use the service's own key, so they seed and inspect the very entry it reads and
// writes.
const QString key = QString::fromLatin1(DeviceIdService::fallbackKey);

// A hardware source that answers from the event loop, like the real one, and
// counts how often it was asked.
struct FakeHardware
{
    // Left empty, it stands for a machine without a hardware identifier, and the service turns to
    // its stored fallback.
    QString answer;
    bool fails = false;
    int asked = 0;

    // The lambda points back to this object, so the object must outlive the service, and a later
    // change to answer is seen by the next call. Captures of a coroutine lambda live in the lambda
    // and not in the coroutine frame, so the lambda too must outlast a running call.
    DeviceIdService::HardwareIdSource source()
    {
        return [this]() -> QCoro::Task<QString> {
            // Counted before the first suspension, so a second question shows even while the first
            // is unanswered.
            ++asked;
            // Without a real suspension get() could finish on the spot, and the test of concurrent
            // callers would have no overlap to check.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            if (fails)
                throw std::runtime_error("registry unreadable");
            co_return answer;
        };
    }
};

// Lower-case hex without braces; the third group starts with the version digit 4 and the fourth
// with a variant digit, 8, 9, a or b.
const QRegularExpression uuidV4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

} // namespace

class TestDeviceIdService : public QObject
{
    Q_OBJECT

private slots:
    void hardwareIdentifierWins();
    void fallbackIsGeneratedKeptAndReused();
    void emptyStoredFallbackIsReplaced();
    void failingStoreStillGivesAnIdentity_data();
    void failingStoreStillGivesAnIdentity();
    void concurrentCallersShareOneResolution();
    void resolvedOnceEvenIfTheStoreChanges();
    void jsonForm();
    void newUuidsAreVersion4();
};

void TestDeviceIdService::hardwareIdentifierWins()
{
    MemorySecureStore store;
    FakeHardware hardware{QStringLiteral("{ABCD-1234}")};
    DeviceIdService service(store, QStringLiteral("linux"), hardware.source());
    const DeviceIdentity identity = awaitTask(service.get());
    QCOMPARE(identity.deviceId, QStringLiteral("{ABCD-1234}"));
    QCOMPARE(identity.hwIdKind, QStringLiteral("machine_guid"));
    QCOMPARE(identity.platform, QStringLiteral("linux"));
    // With a hardware answer the store is neither read nor written, so no fallback is left behind.
    QCOMPARE(store.readCount(), 0);
    QCOMPARE(store.writeCount(), 0);
}

void TestDeviceIdService::fallbackIsGeneratedKeptAndReused()
{
    MemorySecureStore store;
    FakeHardware none;
    DeviceIdService first(store, QStringLiteral("linux"), none.source());
    const DeviceIdentity made = awaitTask(first.get());
    QVERIFY2(uuidV4.match(made.deviceId).hasMatch(), qPrintable(made.deviceId));
    QCOMPARE(made.hwIdKind, QStringLiteral("cookie"));
    QCOMPARE(store.values().value(key), made.deviceId);

    // A second service over the same store plays the next start of the program. The write count of
    // 1 below shows that it read the kept value and did not save it again.
    DeviceIdService nextStart(store, QStringLiteral("linux"), none.source());
    QCOMPARE(awaitTask(nextStart.get()), made);
    QCOMPARE(store.writeCount(), 1);
}

void TestDeviceIdService::emptyStoredFallbackIsReplaced()
{
    MemorySecureStore store;
    // An empty entry counts as no value; returned as it is, it would give the device a blank
    // identifier.
    awaitTask(store.write(key, QString()));
    // The source throws here instead of answering with an empty string, and both must lead to the
    // fallback.
    FakeHardware failing{{}, true};
    DeviceIdService service(store, QStringLiteral("linux"), failing.source());
    const DeviceIdentity identity = awaitTask(service.get());
    QVERIFY(uuidV4.match(identity.deviceId).hasMatch());
    QCOMPARE(store.values().value(key), identity.deviceId);
}

void TestDeviceIdService::failingStoreStillGivesAnIdentity_data()
{
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<bool>("writeFails");

    QTest::newRow("read fails") << true << false;
    QTest::newRow("write fails") << false << true;
    QTest::newRow("both fail") << true << true;
}

void TestDeviceIdService::failingStoreStillGivesAnIdentity()
{
    QFETCH(bool, readFails);
    QFETCH(bool, writeFails);

    MemorySecureStore store;
    // Seeded before the failures are switched on, because a failing write would stop this one too.
    awaitTask(store.write(key, QStringLiteral("11111111-2222-4333-8444-555555555555")));
    if (readFails)
        store.readFailure().always();
    if (writeFails)
        store.writeFailure().always();
    FakeHardware none;
    DeviceIdService service(store, QStringLiteral("linux"), none.source());
    // In the "write fails" row the seeded value can still be read, so nothing has to be written
    // and the identifier stays the same. In "both fail" a fresh one is made and cannot be kept,
    // but the caller still gets it.
    const DeviceIdentity identity = awaitTask(service.get());
    QCOMPARE(identity.hwIdKind, QStringLiteral("cookie"));
    if (readFails) // a failed read counts as no value: a fresh one is made
        QVERIFY(identity.deviceId != QStringLiteral("11111111-2222-4333-8444-555555555555"));
    else
        QCOMPARE(identity.deviceId, QStringLiteral("11111111-2222-4333-8444-555555555555"));
    QVERIFY(uuidV4.match(identity.deviceId).hasMatch());
}

void TestDeviceIdService::concurrentCallersShareOneResolution()
{
    MemorySecureStore store;
    FakeHardware none;
    DeviceIdService service(store, QStringLiteral("linux"), none.source());
    // All three calls start before any is awaited. The first is suspended in the hardware source
    // when the others arrive, so they have to join its resolution and not begin their own.
    QCoro::Task<DeviceIdentity> a = service.get();
    QCoro::Task<DeviceIdentity> b = service.get();
    QCoro::Task<DeviceIdentity> c = service.get();
    const DeviceIdentity first = awaitTask(std::move(a));
    QCOMPARE(awaitTask(std::move(b)), first);
    QCOMPARE(awaitTask(std::move(c)), first);
    QCOMPARE(none.asked, 1);
    QCOMPARE(store.writeCount(), 1);
}

void TestDeviceIdService::resolvedOnceEvenIfTheStoreChanges()
{
    MemorySecureStore store;
    FakeHardware none;
    DeviceIdService service(store, QStringLiteral("linux"), none.source());
    const DeviceIdentity first = awaitTask(service.get());
    // Both sources change after the first answer, and the service must keep to the identity it
    // already gave out.
    awaitTask(store.write(key, QStringLiteral("changed")));
    none.answer = QStringLiteral("hardware now");
    QCOMPARE(awaitTask(service.get()), first);
    QCOMPARE(none.asked, 1);
}

void TestDeviceIdService::jsonForm()
{
    // The two members left as {} produce no key, whereas an empty device_id or hw_id_kind is still
    // written as an empty string.
    DeviceIdentity identity{QStringLiteral("d"), QStringLiteral("linux"), QStringLiteral("cookie"), {}, {}};
    QCOMPARE(identity.toJson().dump(), std::string(R"({"device_id":"d","platform":"linux","hw_id_kind":"cookie"})"));
    const DeviceIdentity empty{{}, QStringLiteral("linux"), {}, {}, {}};
    QCOMPARE(empty.toJson().dump(), std::string(R"({"device_id":"","platform":"linux","hw_id_kind":""})"));
    identity.attestationToken = QStringLiteral("t");
    QCOMPARE(identity.toJson().dump(),
             std::string(R"({"device_id":"d","platform":"linux","hw_id_kind":"cookie","attestation_token":"t"})"));
}

void TestDeviceIdService::newUuidsAreVersion4()
{
    // A set drops duplicates, so a final size of 200 means that no identifier came twice.
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString uuid = DeviceIdService::newUuidV4();
        QVERIFY2(uuidV4.match(uuid).hasMatch(), qPrintable(uuid));
        seen.insert(uuid);
    }
    QCOMPARE(seen.size(), 200);
}

KORVEX_TEST_GUILESS_MAIN(TestDeviceIdService)
#include "test_device_id_service.moc"
