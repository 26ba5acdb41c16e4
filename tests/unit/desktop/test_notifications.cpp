#include "../tunnel/tunnel_rig.h"

#include "desktop/desktop_preferences.h"
#include "desktop/notification_rate_limit.h"
#include "desktop/tunnel_notifications.h"
#include "platform/desktop_notifier.h"
#include "shell/app_localizations.h"
#include "support/fake_clock.h"
#include "support/test_class.h"
#include "tunnel/system_event_service.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

const QString startTunnel = QStringLiteral("startTunnel");

struct Message
{
    QString title;
    QString body;
};

class RecordingNotifier final : public DesktopNotifier
{
public:
    void notify(const QString &title, const QString &body) override { sent.append({title, body}); }
    QStringList titles() const
    {
        QStringList out;
        for (const Message &message : sent)
            out << message.title;
        return out;
    }
    QList<Message> sent;
};

QString statsJson(const QString &state)
{
    return QStringLiteral(R"({"bytes_up":1,"bytes_down":2,"connected":true,"conn_state":"%1"})").arg(state);
}

// One tunnel with its notifications, in English, at a place the account's
// catalog knows.
struct NotifyRig
{
    NotifyRig()
        : prefs(store)
        , notifications(*rig.tunnel, notifier, prefs, rig.clock, [] { return QStringLiteral("Germany · Frankfurt"); })
    {
        rig.addServers({QStringLiteral("h1:443")});
    }

    // The engine reports a state on its next statistics tick.
    void tick(const QString &state)
    {
        rig.engine.queueStats({statsJson(state)});
        QSignalSpy stats(rig.tunnel.get(), &TunnelProvider::statsChanged);
        QVERIFY(stats.wait(5000));
    }

    TunnelRig rig;
    MemoryPreferenceStore store;
    DesktopPreferences prefs;
    RecordingNotifier notifier;
    TunnelNotifications notifications;
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // A burst goes out, then nothing until the oldest is a window old.
    void rateLimitLetsABurstThrough();
    // What the user hears of each course of the tunnel.
    void whatIsNews();
    // An engine that keeps reconnecting: a few messages, not one per drop;
    // after the window, the news flows again.
    void aFlappingNetworkDoesNotFlood();
    // Switched off in the settings: nothing, and no quota spent.
    void switchedOffSaysNothing();
    // The message speaks the UI language.
    void speaksTheUiLanguage_data();
    void speaksTheUiLanguage();

private:
    std::unique_ptr<AppLocalizations> _english;
};

void TestNotifications::initTestCase()
{
    _english = AppLocalizations::lookup(QStringLiteral("en"));
    QVERIFY(QCoreApplication::installTranslator(&_english->translator()));
}

void TestNotifications::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&_english->translator());
}

void TestNotifications::rateLimitLetsABurstThrough()
{
    FakeClock clock;
    NotificationRateLimit limit(clock, 3, std::chrono::seconds(60));
    QVERIFY(limit.take());
    clock.advance(std::chrono::seconds(10));
    QVERIFY(limit.take());
    QVERIFY(limit.take());
    QVERIFY(!limit.take());
    // The first is 59 s old: still full.
    clock.advance(std::chrono::seconds(49));
    QVERIFY(!limit.take());
    // 60 s: the first leaves, one place frees; the two of t=10 s stay.
    clock.advance(std::chrono::seconds(1));
    QVERIFY(limit.take());
    QVERIFY(!limit.take());
}

void TestNotifications::whatIsNews()
{
    const QString connected = QStringLiteral("VPN connected");
    const QString lost = QStringLiteral("VPN connection lost");
    const QString failed = QStringLiteral("VPN connection failed");
    const QString restored = QStringLiteral("VPN connection restored");

    {
        // Connected, then stopped by the user: only the connection.
        NotifyRig n;
        n.rig.run(n.rig.tunnel->connect());
        n.rig.run(n.rig.tunnel->disconnect());
        QCOMPARE(n.notifier.titles(), QStringList{connected});
        QCOMPARE(n.notifier.sent.first().body, QStringLiteral("Your traffic goes through Germany · Frankfurt."));
    }
    {
        // The engine loses the link and gets it back.
        NotifyRig n;
        n.rig.run(n.rig.tunnel->connect());
        n.tick(QStringLiteral("reconnecting"));
        n.tick(QStringLiteral("connected"));
        QCOMPARE(n.notifier.titles(), (QStringList{connected, lost, restored}));
        QCOMPARE(n.notifier.sent.last().body, QStringLiteral("Your traffic goes through Germany · Frankfurt again."));
    }
    {
        // A start the engine refuses: its reason in the user's words.
        NotifyRig n;
        n.rig.engine.answer(startTunnel, QStringLiteral("handshake refused"));
        n.rig.run(n.rig.tunnel->connect());
        QTRY_COMPARE(n.notifier.titles(), QStringList{failed});
        QCOMPARE(n.notifier.sent.first().body, n.rig.tunnel->errorText());
    }
    {
        // A wake: the recovery's stop and start are not news, its end is.
        NotifyRig n;
        SystemEventService events({&n.rig.clock, std::chrono::milliseconds(5)});
        n.rig.tunnel->bindSystemEvents(events);
        n.rig.run(n.rig.tunnel->connect());
        n.rig.states.clear();
        events.handleHostCall(QStringLiteral("wake"));
        QVERIFY(eventually([&] { return n.rig.states.size() == 4; }));
        QCOMPARE(n.notifier.titles(), (QStringList{connected, restored}));
        // The next connection after a plain disconnect is plain news again.
        n.rig.run(n.rig.tunnel->disconnect());
        n.rig.run(n.rig.tunnel->connect());
        QCOMPARE(n.notifier.titles(), (QStringList{connected, restored, connected}));
    }
}

void TestNotifications::aFlappingNetworkDoesNotFlood()
{
    NotifyRig n;
    n.rig.run(n.rig.tunnel->connect());
    for (int i = 0; i < 10; ++i) {
        n.tick(QStringLiteral("reconnecting"));
        n.tick(QStringLiteral("connected"));
    }
    QCOMPARE(n.notifier.sent.size(), NotificationRateLimit::defaultBurst);
    n.rig.clock.advance(NotificationRateLimit::defaultWindow);
    n.tick(QStringLiteral("reconnecting"));
    QCOMPARE(n.notifier.titles().last(), QStringLiteral("VPN connection lost"));
}

void TestNotifications::switchedOffSaysNothing()
{
    NotifyRig n;
    n.prefs.setNotificationsEnabled(false);
    n.rig.run(n.rig.tunnel->connect());
    n.tick(QStringLiteral("reconnecting"));
    n.tick(QStringLiteral("connected"));
    QVERIFY(n.notifier.sent.isEmpty());
    n.prefs.setNotificationsEnabled(true);
    n.rig.run(n.rig.tunnel->disconnect());
    n.rig.run(n.rig.tunnel->connect());
    QCOMPARE(n.notifier.titles(), QStringList{QStringLiteral("VPN connected")});
}

void TestNotifications::speaksTheUiLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en" << "VPN connected";
    QTest::newRow("ru") << "ru" << "VPN подключён";
    QTest::newRow("zh") << "zh" << "VPN 已连接";
    QTest::newRow("fa") << "fa" << "VPN وصل شد";
    QTest::newRow("kk") << "kk" << "VPN қосылды";
}

void TestNotifications::speaksTheUiLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    const std::unique_ptr<AppLocalizations> catalog = AppLocalizations::lookup(language);
    QVERIFY(QCoreApplication::installTranslator(&catalog->translator()));
    NotifyRig n;
    n.rig.run(n.rig.tunnel->connect());
    QCoreApplication::removeTranslator(&catalog->translator());
    QCOMPARE(n.notifier.titles(), QStringList{title});
    QVERIFY(n.notifier.sent.first().body.contains(QStringLiteral("Germany · Frankfurt")));
}

KORVEX_TEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
