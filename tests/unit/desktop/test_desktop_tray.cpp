/*
 * Drives the desktop tray against a tunnel rig and reads back what the host's tray was told to
 * show. Commands go in by triggering menu actions or emitting the host's activation signal;
 * results come out as menu texts, tooltip, icon key and signal counts. The translators are shared
 * by the whole application, so each test installs its own and removes it before it ends. Tunnel
 * changes arrive through the event loop, hence the polling checks after each command.
 */
#include "../tunnel/tunnel_rig.h"

#include "desktop/desktop_tray.h"
#include "desktop/tray_menu.h"
#include "platform/system_tray.h"
#include "shell/app_localizations.h"
#include "support/test_class.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QtTest>

namespace {

// The host's tray as the client sees it: what it was told to show.
class RecordingTray final : public SystemTray
{
public:
    bool available() const override { return true; }
    // The cache key identifies an icon's contents, so two icons can be told apart without
    // comparing pixels.
    void setIcon(const QIcon &icon) override { iconKey = icon.cacheKey(); ++icons; }
    void setToolTip(const QString &text) override { toolTip = text; }
    // The pointer is borrowed: tests read the live menu through it, so changed actions show
    // without another setMenu() call.
    void setMenu(QMenu *shown) override { menu = shown; }
    void setVisible(bool shown) override { visible = shown; }
    void showMessage(const QString &, const QString &) override {}

    qint64 iconKey = 0;
    int icons = 0;
    QString toolTip;
    QMenu *menu = nullptr;
    bool visible = false;
};

// The menu as a user reads it: its entries' texts (separators left out)
// and whether each can be picked.
QStringList entries(const QMenu *menu)
{
    // A disabled entry gets the "(off) " prefix. With separators skipped, index 0 is the state, 1
    // the place and 2 the connect or disconnect entry.
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            out << (action->isEnabled() ? QString() : QStringLiteral("(off) ")) + action->text();
    }
    return out;
}

// Finds the first action whose text matches exactly, or returns nullptr. The tests trigger the
// result directly, so the text must be the one shown in the current language and state.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestDesktopTray : public QObject
{
    Q_OBJECT

private slots:
    // The menu shows the state and the place, offers what fits the state,
    // and connects and disconnects the tunnel.
    void menuFollowsAndDrivesTheTunnel();
    // A new UI language rewrites the menu and the tooltip at once.
    void followsTheUiLanguage();
};

void TestDesktopTray::menuFollowsAndDrivesTheTunnel()
{
    // The catalog owns the translator, so it has to stay alive until removeTranslator() at the end
    // of the test.
    const std::unique_ptr<AppLocalizations> english = AppLocalizations::lookup(QStringLiteral("en"));
    QCoreApplication::installTranslator(&english->translator());
    TunnelRig rig;
    QString place;
    auto owned = std::make_unique<RecordingTray>();
    // The reference is taken before ownership moves into the tray, and is valid only while the
    // tray keeps that object.
    RecordingTray &host = *owned;
    DesktopTray tray(*rig.tunnel, std::move(owned), [&place] { return place; });
    QVERIFY(host.visible);
    QCOMPARE(entries(host.menu), (QStringList{"(off) Not connected", "(off) No server selected", "Connect",
                                              "Open Korvex", "Quit Korvex"}));
    QCOMPARE(host.toolTip, QStringLiteral("Korvex: Not connected"));

    rig.addServers({QStringLiteral("h1:443")});
    place = QStringLiteral("Germany · Frankfurt");
    // The place comes from a callback, so changing the variable shows nothing until the tray is
    // asked to read it again.
    tray.refresh();
    QCOMPARE(entries(host.menu)[1], QStringLiteral("(off) Location: Germany · Frankfurt"));
    const qint64 restingIcon = host.iconKey;

    entry(host.menu, QStringLiteral("Connect"))->trigger();
    QTRY_COMPARE(rig.tunnel->state(), TunnelState::Connected);
    QCOMPARE(entries(host.menu)[0], QStringLiteral("(off) Connected"));
    QCOMPARE(host.toolTip, QStringLiteral("Korvex: Connected"));
    QVERIFY(host.iconKey != restingIcon);

    // While the tunnel stops, the entry cannot be picked twice.
    rig.engine.holdNext(QStringLiteral("stopTunnel"));
    entry(host.menu, QStringLiteral("Disconnect"))->trigger();
    // The engine holds the stop call, which keeps the tunnel in this short state long enough to
    // inspect the menu.
    QTRY_COMPARE(rig.tunnel->state(), TunnelState::Disconnecting);
    QCOMPARE(entries(host.menu)[2], QStringLiteral("(off) Disconnect"));
    rig.engine.release(QStringLiteral("stopTunnel"));
    QTRY_COMPARE(rig.tunnel->state(), TunnelState::Disconnected);
    QCOMPARE(entries(host.menu)[2], QStringLiteral("Connect"));

    // A failed start shows its reason, and the entry tries again.
    rig.engine.answer(QStringLiteral("startTunnel"), QStringLiteral("handshake refused"));
    entry(host.menu, QStringLiteral("Connect"))->trigger();
    QTRY_COMPARE(rig.tunnel->state(), TunnelState::Error);
    // The text is polled as well, since reaching the Error state does not prove that the menu has
    // been rewritten.
    QTRY_COMPARE(entries(host.menu)[0], QStringLiteral("(off) ") + rig.tunnel->errorText());
    QCOMPARE(entries(host.menu)[2], QStringLiteral("Connect"));

    QSignalSpy open(&tray, &DesktopTray::openRequested);
    QSignalSpy quit(&tray, &DesktopTray::quitRequested);
    entry(host.menu, QStringLiteral("Open Korvex"))->trigger();
    // Activating the host's icon asks for the window just as the menu entry does, which makes two
    // open requests against one quit.
    emit host.activated();
    entry(host.menu, QStringLiteral("Quit Korvex"))->trigger();
    QCOMPARE(open.count(), 2);
    QCOMPARE(quit.count(), 1);
    QCoreApplication::removeTranslator(&english->translator());
}

void TestDesktopTray::followsTheUiLanguage()
{
    const std::unique_ptr<AppLocalizations> english = AppLocalizations::lookup(QStringLiteral("en"));
    const std::unique_ptr<AppLocalizations> russian = AppLocalizations::lookup(QStringLiteral("ru"));
    QCoreApplication::installTranslator(&english->translator());
    TunnelRig rig;
    auto owned = std::make_unique<RecordingTray>();
    RecordingTray &host = *owned;
    DesktopTray tray(*rig.tunnel, std::move(owned), [] { return QString(); });
    QCOMPARE(entries(host.menu)[2], QStringLiteral("Connect"));

    QCoreApplication::removeTranslator(&english->translator());
    QCoreApplication::installTranslator(&russian->translator());
    // The expected texts come from the catalog itself, and the list is polled until the whole menu
    // has changed.
    QTRY_COMPARE(entries(host.menu), (QStringList{"(off) " + russian->text("notConnected"),
                                              "(off) " + russian->text("trayNoLocation"),
                                              russian->text("trayConnect"), russian->text("trayOpen"),
                                              russian->text("trayQuit")}));
    // A literal as well: the comparison above would also pass if the catalog held the wrong text.
    QCOMPARE(entries(host.menu)[2], QStringLiteral("Подключить"));
    QCOMPARE(host.toolTip, QString(russian->text("trayTooltip")).arg(russian->text("notConnected")));
    QCoreApplication::removeTranslator(&russian->translator());
}

// QMenu is a widget, so this test needs a full QApplication.
KORVEX_TEST_CLASS_IMPL(TestDesktopTray, KORVEX_TEST_APP(QApplication))
#include "test_desktop_tray.moc"
