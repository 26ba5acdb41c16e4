// The Linux host side of the system channel: logind's sleep notifications
// (from a stand-in logind on a private bus) and the application becoming
// active turn into the channel's method calls.

#include "platform/system_event_host.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");

void announceSleep(QDBusConnection &bus, bool sleeping)
{
    // The signal leaves on whichever connection is passed in, so the caller decides who the bus
    // names as its sender.
    QDBusMessage signal = QDBusMessage::createSignal(loginPath, loginManager,
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    QVERIFY(bus.send(signal));
}

} // namespace

class SystemEventHostTest : public QObject
{
    Q_OBJECT

private slots:
    void logindSleepAndResumeBecomeCalls();
    void withoutABusOnlyTheHeartbeatIsLeft();
    void becomingActiveIsAForegroundCall();
};

void SystemEventHostTest::logindSleepAndResumeBecomeCalls()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no private bus (run under dbus-run-session)");
    // Owning logind's name on this connection makes the signals sent on it below count as logind's
    // own.
    QVERIFY(bus.registerService(loginService));
    QStringList calls;
    // The callback appends to calls by reference, so calls is declared first and outlives the
    // host.
    SystemEventHost host([&](const QString &method) { calls << method; }, bus);
    QVERIFY(host.watchesPower());

    announceSleep(bus, true);
    // Delivery goes through the bus and the event loop, so the result is polled for instead of
    // read at once.
    QTRY_COMPARE(calls, QStringList{"willSleep"});
    announceSleep(bus, false);
    QTRY_COMPARE(calls, (QStringList{"willSleep", "wake"}));

    // The same signal from anyone but logind is not a power event.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                          QStringLiteral("not-logind"));
    announceSleep(other, true);
    // Absence cannot be waited for, so a genuine resume follows as a marker: the two calls so far
    // become three with wake last. A willSleep taken from the other connection would upset that
    // count or that order.
    announceSleep(bus, false);
    QTRY_COMPARE(calls.size(), 3);
    QCOMPARE(calls.last(), QStringLiteral("wake"));
    QDBusConnection::disconnectFromBus(QStringLiteral("not-logind"));
    bus.unregisterService(loginService);
}

void SystemEventHostTest::withoutABusOnlyTheHeartbeatIsLeft()
{
    // Nothing listens at this socket path, so the connection object exists but is not connected.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/korvex-no-bus"), QStringLiteral("no-bus"));
    // The tap has to exist before the host: the line is looked for right after construction, with
    // no event loop run in between.
    Log::Tap tap;
    SystemEventHost host([](const QString &) {}, none);
    QVERIFY(!host.watchesPower());
    QVERIFY(tap.contains(QStringLiteral(
        "[tunnel_provider] no logind sleep notifications; relying on the heartbeat")));
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

void SystemEventHostTest::becomingActiveIsAForegroundCall()
{
    QStringList calls;
    SystemEventHost host([&](const QString &method) { calls << method; });
    QWindow window;
    window.show();
    window.requestActivate();
    QTRY_VERIFY(calls.contains(QStringLiteral("didBecomeActive")));
    // Showing and activating the window must add up to one call, not one for each step.
    QCOMPARE(calls.count(QStringLiteral("didBecomeActive")), 1);
}

KORVEX_TEST_MAIN(SystemEventHostTest)
#include "test_system_event_host.moc"
