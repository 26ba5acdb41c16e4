// The Linux presence check against a stand-in fingerprint daemon on a
// private bus: a reader, its enrolled fingers and a scripted verification.

#include "platform/fprintd_user_presence.h"
#include "support/await_task.h"
#include "support/test_class.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

const QString standInService = QStringLiteral("net.reactivated.Fprint");
// The manager hands out this path and the daemon registers the reader under it, so both must use
// the same constant.
const QString standInDevicePath = QStringLiteral("/net/reactivated/Fprint/Device/0");
const QString standInBusName = QStringLiteral("fprintd-stand-in");

} // namespace

// One reader: which fingers are enrolled, whether it can be claimed, and
// the statuses a verification reports ("verify-retry-scan" goes on, the
// last one ends it). Counts claims and releases.
class StandInReader : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Device")

public:
    QStringList fingers{QStringLiteral("right-index-finger")};
    bool claimRefused = false;
    QStringList statuses{QStringLiteral("verify-match")};
    int claims = 0;
    int releases = 0;
    // Starts as text no claim would pass, so a claim for the empty user name can be told from no
    // claim at all.
    QString claimedFor = QStringLiteral("(never)");

public slots:
    QStringList ListEnrolledFingers(const QString &)
    {
        // Having no fingers enrolled is reported as an error, not as an empty list. Once an error
        // reply is sent, Qt ignores the slot's return value.
        if (fingers.isEmpty())
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.NoEnrolledPrints"), QStringLiteral("none"));
        return fingers;
    }
    void Claim(const QString &user)
    {
        // A refused claim leaves before the counter, so claims counts only those granted.
        if (claimRefused) {
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.AlreadyInUse"), QStringLiteral("busy"));
            return;
        }
        claimedFor = user;
        ++claims;
    }
    void Release() { ++releases; }
    void VerifyStart(const QString &)
    {
        // The statuses follow the reply, as the daemon's do.
        QTimer::singleShot(0, this, [this] {
            // Only the last status carries done: three statuses go out with false, false, true. An
            // empty list emits nothing, which leaves the caller waiting.
            for (int i = 0; i < statuses.size(); ++i)
                emit VerifyStatus(statuses[i], i == statuses.size() - 1);
        });
    }
    // There is nothing to stop, since the statuses are emitted in one go. The slot exists so that
    // a call to it gets a normal reply.
    void VerifyStop() {}

signals:
    void VerifyStatus(const QString &result, bool done);
};

// Answers which reader to use, or that there is none. The class info sets the interface name seen
// on the bus, which Qt would otherwise derive from the class name.
class StandInManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.reactivated.Fprint.Manager")

public:
    bool hasReader = true;

public slots:
    QDBusObjectPath GetDefaultDevice()
    {
        if (!hasReader)
            sendErrorReply(QStringLiteral("net.reactivated.Fprint.Error.NoSuchDevice"), QStringLiteral("none"));
        return QDBusObjectPath(standInDevicePath);
    }
};

// The stand-in daemon on its own connection to the private bus.
struct StandInDaemon
{
    // The objects are registered before the service name, so a client that sees the name already
    // finds them. A connection of its own makes calls from the session connection really cross the
    // bus.
    StandInDaemon()
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, standInBusName))
    {
        bus.registerObject(QStringLiteral("/net/reactivated/Fprint/Manager"), &manager,
                           QDBusConnection::ExportAllSlots);
        bus.registerObject(standInDevicePath, &reader,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        // False when the name could not be taken, for example because another owner holds it; the
        // tests check this before anything else.
        registered = bus.registerService(standInService);
    }
    ~StandInDaemon()
    {
        // The name goes first, so no client can find a service without its objects. Disconnecting
        // matters because Qt keeps connections by name, and the next case opens one under the same
        // name.
        bus.unregisterService(standInService);
        bus.unregisterObject(QStringLiteral("/net/reactivated/Fprint/Manager"));
        bus.unregisterObject(standInDevicePath);
        QDBusConnection::disconnectFromBus(standInBusName);
    }

    // The connection is declared after both objects and is therefore destroyed before them.
    StandInManager manager;
    StandInReader reader;
    QDBusConnection bus;
    bool registered = false;
};

class FprintdUserPresenceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void availability_data();
    void availability();
    void verification_data();
    void verification();
    void refusedClaimIsAFailureNotAPass();
    void noDaemonIsNoCheck();
};

void FprintdUserPresenceTest::init()
{
    // Skipping here, before each test, keeps a run without a bus from being reported as failures.
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no private bus (run under dbus-run-session)");
}

void FprintdUserPresenceTest::availability_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<QStringList>("fingers");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QStringList>("enrolled");
    const QStringList one{QStringLiteral("left-thumb")};
    QTest::newRow("reader with a finger") << true << one << true << one;
    // A reader without fingers still counts as supported; only the enrolled list is empty.
    QTest::newRow("reader without fingers") << true << QStringList() << true << QStringList();
    // Fingers are set here although no reader is offered, so an empty result shows that they were
    // not reported without one.
    QTest::newRow("no reader") << false << one << false << QStringList();
}

void FprintdUserPresenceTest::availability()
{
    QFETCH(bool, reader);
    QFETCH(QStringList, fingers);
    QFETCH(bool, supported);
    QFETCH(QStringList, enrolled);
    StandInDaemon daemon;
    QVERIFY(daemon.registered);
    daemon.manager.hasReader = reader;
    daemon.reader.fingers = fingers;
    FprintdUserPresence presence(QDBusConnection::sessionBus());
    QCOMPARE(awaitTask(presence.isDeviceSupported()), supported);
    QCOMPARE(awaitTask(presence.canCheckBiometrics()), supported);
    QCOMPARE(awaitTask(presence.enrolledBiometrics()), enrolled);
}

void FprintdUserPresenceTest::verification_data()
{
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<bool>("passed");
    QTest::newRow("match") << QStringList{"verify-match"} << true;
    // The first two statuses arrive with done false and must not settle the result; only the final
    // match does.
    QTest::newRow("retry, then match") << QStringList{"verify-retry-scan", "verify-swipe-too-short", "verify-match"}
                                      << true;
    QTest::newRow("no match") << QStringList{"verify-no-match"} << false;
    QTest::newRow("reader unplugged") << QStringList{"verify-disconnected"} << false;
    // No status ever arrives in this row, and the check must still end, as not passed.
    QTest::newRow("no final status") << QStringList() << false;
}

void FprintdUserPresenceTest::verification()
{
    QFETCH(QStringList, statuses);
    QFETCH(bool, passed);
    StandInDaemon daemon;
    QVERIFY(daemon.registered);
    daemon.reader.statuses = statuses;
    // Only a time limit can end the row without a final status, so a short one keeps the test
    // quick.
    FprintdUserPresence presence(QDBusConnection::sessionBus(), 300ms);
    QCOMPARE(awaitTask(presence.authenticate(QStringLiteral("Unlock Korvex"))), passed);
    // Claimed for the caller's own user, and always given back.
    QCOMPARE(daemon.reader.claimedFor, QString());
    // One claim and one release are expected in every row, including those with retries, a failure
    // or no answer.
    QCOMPARE(daemon.reader.claims, 1);
    QCOMPARE(daemon.reader.releases, 1);
}

// A check that could not start throws instead of returning false, so a caller can tell it from a
// finger that did not match.
void FprintdUserPresenceTest::refusedClaimIsAFailureNotAPass()
{
    StandInDaemon daemon;
    QVERIFY(daemon.registered);
    daemon.reader.claimRefused = true;
    FprintdUserPresence presence(QDBusConnection::sessionBus());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(presence.authenticate(QStringLiteral("Unlock Korvex"))));
}

void FprintdUserPresenceTest::noDaemonIsNoCheck()
{
    FprintdUserPresence presence(QDBusConnection::sessionBus());
    QVERIFY(!awaitTask(presence.isDeviceSupported()));
    QVERIFY(awaitTask(presence.enrolledBiometrics()).isEmpty());
    QVERIFY(!awaitTask(presence.authenticate(QStringLiteral("Unlock Korvex"))));
}

KORVEX_TEST_GUILESS_MAIN(FprintdUserPresenceTest)
#include "test_fprintd_user_presence.moc"
