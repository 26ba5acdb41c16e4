// The lock model as the tunnel's check before connecting: with the check
// on, a refused or failed presence check ends the connect attempt before
// the engine is asked to start.

#include "fake_user_presence.h"

#include "../tunnel/tunnel_rig.h"
#include "lock/lock_provider.h"
#include "support/fake_clock.h"
#include "support/memory_secure_store.h"
#include "support/test_class.h"

#include <QTest>

namespace {

const QString engineStart = QStringLiteral("startTunnel");

} // namespace

// Joins a TunnelRig, whose engine counts its calls, to a real LockProvider with a fake presence
// check. One table-driven test connects and then reads the tunnel's state, the number of prompts
// and the calls to the engine.
class LockConnectTest : public QObject
{
    Q_OBJECT

private slots:
    void checkBeforeConnect_data();
    void checkBeforeConnect();
};

void LockConnectTest::checkBeforeConnect_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<TunnelState::Value>("expected");
    QTest::addColumn<int>("prompts");
    // The presence check would refuse here, but with the setting off it is not asked at all.
    QTest::newRow("check off") << false << false << TunnelState::Connected << 0;
    QTest::newRow("check passed") << true << true << TunnelState::Connected << 1;
    QTest::newRow("check refused") << true << false << TunnelState::Error << 1;
}

void LockConnectTest::checkBeforeConnect()
{
    QFETCH(bool, required);
    QFETCH(bool, answer);
    QFETCH(TunnelState::Value, expected);
    QFETCH(int, prompts);
    TunnelRig rig;
    rig.addServers({QStringLiteral("h1:443")});
    MemorySecureStore secrets;
    FakeUserPresence presence;
    presence.answer = answer;
    FakeClock clock;
    LockProvider lock(LockProvider::Environment{rig.prefs, secrets, presence, clock});
    // Loading is finished before the setting is changed and the lock goes to the tunnel, so
    // connect() meets a lock in its final state.
    awaitTask(lock.load().task());
    lock.setRequireBiometricOnConnect(required);
    rig.tunnel->setConnectLock(&lock);
    rig.run(rig.tunnel->connect());

    QCOMPARE(rig.tunnel->state(), expected);
    QCOMPARE(presence.prompts, prompts);
    // Without a prompt there is no reason text to compare.
    if (prompts)
        QCOMPARE(presence.lastReason, QStringLiteral("Authenticate to connect Korvex VPN"));
    // Both sides are booleans: exactly one engine start is expected when the tunnel should
    // connect.
    QCOMPARE(rig.engine.callCount(engineStart) == 1, expected == TunnelState::Connected);
    if (expected == TunnelState::Error)
        QCOMPARE(rig.tunnel->lastError(), QStringLiteral("biometric_required_canceled"));
}

KORVEX_TEST_GUILESS_MAIN(LockConnectTest)
#include "lock_connect_test.moc"
