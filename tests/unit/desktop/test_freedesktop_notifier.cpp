/*
 * Sends notifications over a private D-Bus session bus and checks what the receiving service gets.
 * The bus daemon is started once for the class, and its printed address lets each test open its
 * own named connections. A small server object on one connection records the calls, while the
 * notifier talks from another, so messages cross the real bus. Each send is followed by a wait for
 * the notifier's answered signal, whose argument tells whether it was delivered.
 */
#include "platform/freedesktop_notifier.h"
#include "support/test_class.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A desktop's notification service in miniature: records each call and
// answers with a fresh id, as a real server does.
class StandInNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString appName;
        uint replacesId;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
        int timeout;
    };

    QList<Call> calls;

public slots:
    // Qt derives the D-Bus signature from these parameter types, so changing one would stop the
    // notifier's call from matching. The unnamed list holds the actions, which are not recorded.
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &, const QVariantMap &hints, int timeout)
    {
        calls.append({appName, replacesId, icon, summary, body, hints, timeout});
        // A replacement keeps its id. The call is already appended when a fresh id is computed, so
        // the first message gets 40 + 1 = 41.
        return replacesId ? replacesId : uint(40 + calls.size());
    }
};

} // namespace

class TestFreedesktopNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // What reaches the desktop's service: who sends, the texts (the body
    // escaped for servers that read markup), and the same message slot
    // reused so that news replaces news.
    void sendsAndReplaces();
    // No service on the bus: nothing happens, nothing waits.
    void noServiceIsHarmless();

private:
    QProcess _bus;
    QString _address;
};

void TestFreedesktopNotifier::initTestCase()
{
    // The daemon prints its address to standard output, and without forking it stays the child
    // process that cleanup terminates.
    _bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                               QStringLiteral("--print-address=1")});
    // Skipping here skips the test functions of the whole class.
    if (!_bus.waitForStarted(5000))
        QSKIP("dbus-daemon is not installed");
    QVERIFY(QTest::qWaitFor([this] { return _bus.canReadLine(); }, 5000) || _bus.waitForReadyRead(5000));
    // The address is followed by a line break, which must go before it can be used to connect.
    _address = QString::fromUtf8(_bus.readLine()).trimmed();
    QVERIFY(!_address.isEmpty());
}

void TestFreedesktopNotifier::cleanupTestCase()
{
    // Qt keeps named connections open by name after the local QDBusConnection objects are gone, so
    // they are closed before the bus stops.
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    _bus.terminate();
    _bus.waitForFinished(5000);
}

void TestFreedesktopNotifier::sendsAndReplaces()
{
    QDBusConnection serverBus = QDBusConnection::connectToBus(_address, QStringLiteral("server"));
    QVERIFY(serverBus.isConnected());
    StandInNotificationServer server;
    // The object is registered before the service name, so a caller that sees the name also finds
    // the object.
    QVERIFY(serverBus.registerObject(FreedesktopNotifier::path, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(serverBus.registerService(FreedesktopNotifier::service));

    FreedesktopNotifier notifier(QDBusConnection::connectToBus(_address, QStringLiteral("client")));
    QSignalSpy answered(&notifier, &FreedesktopNotifier::answered);
    notifier.notify(QStringLiteral("VPN connection failed"), QStringLiteral("TLS <handshake> & more"));
    QVERIFY(answered.wait(5000));
    QCOMPARE(answered.first().first().toBool(), true);
    const StandInNotificationServer::Call first = server.calls.first();
    QCOMPARE(first.appName, QStringLiteral("Korvex"));
    // Zero means that no earlier message is replaced.
    QCOMPARE(first.replacesId, 0u);
    QCOMPARE(first.icon, QStringLiteral("korvex"));
    QCOMPARE(first.summary, QStringLiteral("VPN connection failed"));
    QCOMPARE(first.body, QStringLiteral("TLS &lt;handshake&gt; &amp; more"));
    QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("korvex"));
    QCOMPARE(first.timeout, FreedesktopNotifier::expireMs);

    notifier.notify(QStringLiteral("VPN connected"), QStringLiteral("Your traffic goes through h1."));
    QVERIFY(answered.wait(5000));
    QCOMPARE(server.calls.size(), 2);
    // The id answered to the first message comes back here, which makes the second one take its
    // place.
    QCOMPARE(server.calls.last().replacesId, 41u);
    QCOMPARE(server.calls.last().summary, QStringLiteral("VPN connected"));
}

void TestFreedesktopNotifier::noServiceIsHarmless()
{
    FreedesktopNotifier notifier(QDBusConnection::connectToBus(_address, QStringLiteral("lonely")));
    QSignalSpy answered(&notifier, &FreedesktopNotifier::answered);
    notifier.notify(QStringLiteral("VPN connected"), QStringLiteral("body"));
    QVERIFY(answered.wait(5000));
    // A failed delivery is still answered, with false, so a caller is not left waiting.
    QCOMPARE(answered.first().first().toBool(), false);
}

KORVEX_TEST_GUILESS_MAIN(TestFreedesktopNotifier)
#include "test_freedesktop_notifier.moc"
