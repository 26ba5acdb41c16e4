#include "desktop/close_to_tray_rule.h"
#include "desktop/desktop_preferences.h"
#include "desktop/start_window_rule.h"
#include "desktop/tray_window_keeper.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    // Closing the window: to the tray where one exists (told once), quit
    // where none does.
    void closeRule_data();
    void closeRule();
    // The same on a real window: what the window, the user and the stored
    // preferences see, close after close.
    void closingTheWindow_data();
    void closingTheWindow();
    // Starting in the tray only when nothing needs the user.
    void startRule_data();
    void startRule();
    // The desktop habits: defaults, stored, and a store that fails.
    void preferencesDefaultAndPersist();
};

void TestWindowRules::closeRule_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("action");
    QTest::newRow("tray, first time") << true << false << int(CloseToTrayRule::HideToTrayAndTell);
    QTest::newRow("tray, later") << true << true << int(CloseToTrayRule::HideToTray);
    QTest::newRow("no tray, first time") << false << false << int(CloseToTrayRule::Quit);
    QTest::newRow("no tray, later") << false << true << int(CloseToTrayRule::Quit);
}

void TestWindowRules::closeRule()
{
    QFETCH(bool, tray);
    QFETCH(bool, told);
    QFETCH(int, action);
    QCOMPARE(int(CloseToTrayRule::onClose(tray, told)), action);
}

void TestWindowRules::closingTheWindow_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<int>("closes");
    QTest::addColumn<int>("tellings");
    QTest::addColumn<int>("quits");
    QTest::newRow("tray: hidden each time, told once") << true << 3 << 1 << 0;
    QTest::newRow("no tray: closes and quits") << false << 1 << 0 << 1;
}

void TestWindowRules::closingTheWindow()
{
    QFETCH(bool, tray);
    QFETCH(int, closes);
    QFETCH(int, tellings);
    QFETCH(int, quits);
    MemoryPreferenceStore store;
    DesktopPreferences prefs(store);
    QWindow window;
    int told = 0;
    int quitCalls = 0;
    TrayWindowKeeper keeper(&window, prefs,
                            {[tray] { return tray; }, [&told] { ++told; }, [&quitCalls] { ++quitCalls; }});
    for (int i = 0; i < closes; ++i) {
        window.show();
        QVERIFY(window.isVisible());
        const bool closed = window.close();
        // Kept: the close is refused and the window only hidden.
        QCOMPARE(closed, !tray);
        QVERIFY(!window.isVisible());
    }
    QCOMPARE(told, tellings);
    QCOMPARE(quitCalls, quits);
    QCOMPARE(store.boolean(DesktopPreferences::closeToldKey).value_or(false), tray);
    // A restart remembers that the user was told.
    QCOMPARE(DesktopPreferences(store).closeTold(), tray);
}

void TestWindowRules::startRule_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("shown");
    QTest::newRow("setting off") << false << true << false << true << false << true;
    QTest::newRow("minimised, signed in, unlocked") << true << true << false << true << false << false;
    QTest::newRow("minimised, first run") << true << true << true << true << false << true;
    QTest::newRow("minimised, signed out") << true << true << false << false << false << true;
    QTest::newRow("minimised, locked") << true << true << false << true << true << true;
    QTest::newRow("minimised, no tray") << true << false << false << true << false << true;
}

void TestWindowRules::startRule()
{
    QFETCH(bool, minimised);
    QFETCH(bool, tray);
    QFETCH(bool, firstRun);
    QFETCH(bool, signedIn);
    QFETCH(bool, locked);
    QFETCH(bool, shown);
    QCOMPARE(StartWindowRule::showWindow({minimised, tray, firstRun, signedIn, locked}), shown);
}

void TestWindowRules::preferencesDefaultAndPersist()
{
    MemoryPreferenceStore store;
    {
        DesktopPreferences prefs(store);
        QCOMPARE(prefs.startMinimised(), false);
        QCOMPARE(prefs.notificationsEnabled(), true);
        QCOMPARE(prefs.windowSeen(), false);
        QSignalSpy changed(&prefs, &DesktopPreferences::changed);
        prefs.setStartMinimised(true);
        prefs.setNotificationsEnabled(false);
        prefs.markWindowSeen();
        QCOMPARE(changed.count(), 2);
    }
    DesktopPreferences again(store);
    QCOMPARE(again.startMinimised(), true);
    QCOMPARE(again.notificationsEnabled(), false);
    QCOMPARE(again.windowSeen(), true);

    // A value of another type (a damaged file) reads as the default; a
    // failing write keeps the choice for this run.
    store.setText(DesktopPreferences::startMinimisedKey, QStringLiteral("yes"));
    store.writeFailure().always();
    DesktopPreferences damaged(store);
    QCOMPARE(damaged.startMinimised(), false);
    damaged.setStartMinimised(true);
    QCOMPARE(damaged.startMinimised(), true);
}

KORVEX_TEST_MAIN(TestWindowRules)
#include "test_window_rules.moc"
