/*
 * Checks how PortalThemeWatch turns the desktop's colour scheme into a SystemBrightness, first as
 * a plain conversion and then over a real session bus. A fake portal registered on that bus
 * answers Read calls and sends SettingChanged signals, while a QSignalSpy on brightnessRead
 * records what the watch makes of them. The last test registers no portal and expects a log line
 * instead of a reading. Both bus tests skip when no session bus is connected.
 */
#include "platform/portal_theme_watch.h"
#include "support/test_class.h"
#include "util/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {

// A desktop portal with only the colour scheme, served on the private test bus.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;

    void change(const QString &ns, const QString &key, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PortalThemeWatch::path, PortalThemeWatch::interface,
                                                         QStringLiteral("SettingChanged"));
        // The value goes in as a D-Bus variant, which gives the signal the signature ssv; a bare
        // uint would make it ssu.
        signal << ns << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().send(signal);
    }

public slots:
    QDBusVariant Read(const QString &ns, const QString &key)
    {
        // Any other setting is answered with an empty text, not with a D-Bus error.
        if (ns != PortalThemeWatch::appearance || key != PortalThemeWatch::colorScheme)
            return QDBusVariant(QString());
        // The portal's Read answers the value wrapped in one more variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

} // namespace

class TestPortalThemeWatch : public QObject
{
    Q_OBJECT

private slots:
    void readsTheColorSchemeValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("brightness");
        QTest::newRow("0 no preference") << QVariant(0u) << int(SystemBrightness::Unknown);
        QTest::newRow("1 dark") << QVariant(1u) << int(SystemBrightness::Dark);
        QTest::newRow("2 light") << QVariant(2u) << int(SystemBrightness::Light);
        QTest::newRow("3 unknown") << QVariant(3u) << int(SystemBrightness::Unknown);
        // The same double wrapping that FakePortal::Read produces, here without a bus.
        QTest::newRow("wrapped") << QVariant::fromValue(QDBusVariant(1u)) << int(SystemBrightness::Dark);
        QTest::newRow("text") << QVariant(QStringLiteral("dark")) << int(SystemBrightness::Unknown);
    }
    void readsTheColorSchemeValue()
    {
        QFETCH(QVariant, value);
        QFETCH(int, brightness);
        QCOMPARE(int(PortalThemeWatch::fromValue(value)), brightness);
    }

    void readsOnceThenFollowsTheSignal()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        FakePortal portal;
        portal.scheme = 1;
        // The object goes up before the name, so whoever sees the service can already call it.
        QVERIFY(bus.registerObject(PortalThemeWatch::path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(PortalThemeWatch::service));

        PortalThemeWatch watch(bus);
        QSignalSpy read(&watch, &PortalThemeWatch::brightnessRead);
        watch.start();
        QVERIFY(read.wait());
        QCOMPARE(read.takeFirst().first().value<SystemBrightness>(), SystemBrightness::Dark);

        // D-Bus keeps the order of messages from one connection, so the two settings to be ignored
        // arrive ahead of the real change. All three carry 2, so a stray one would show in the
        // count and not in the value.
        portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 2);
        portal.change(PortalThemeWatch::appearance, QStringLiteral("accent-color"), 2);
        portal.change(PortalThemeWatch::appearance, PortalThemeWatch::colorScheme, 2);
        QVERIFY(read.wait());
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.takeFirst().first().value<SystemBrightness>(), SystemBrightness::Light);

        // The session bus connection is shared by the whole process; a name left registered would
        // give the next test a portal.
        bus.unregisterService(PortalThemeWatch::service);
        bus.unregisterObject(PortalThemeWatch::path);
    }

    void noPortalLeavesTheBrightnessUnknown()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        Log::Tap tap;
        PortalThemeWatch watch(bus);
        QSignalSpy read(&watch, &PortalThemeWatch::brightnessRead);
        watch.start();
        // The failure arrives asynchronously, so the zero count below means something only once it
        // has been logged.
        QTRY_VERIFY(tap.contains("ThemeProvider: desktop portal colour scheme unavailable: "));
        QCOMPARE(read.count(), 0);
    }
};

KORVEX_TEST_GUILESS_MAIN(TestPortalThemeWatch)
#include "test_portal_theme_watch.moc"
