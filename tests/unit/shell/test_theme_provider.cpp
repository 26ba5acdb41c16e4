#include "shell/theme_provider.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The host watch as the provider sees it: readings arrive when the test says.
class ScriptedThemeWatch : public SystemThemeWatch
{
public:
    void start() override { ++starts; }
    void report(SystemBrightness brightness) { emit brightnessRead(brightness); }
    int starts = 0;
};

struct Fixture
{
    MemoryPreferenceStore store;
    ScriptedThemeWatch *watch = nullptr;
    QList<bool> titleBar;
    bool platformDark = false;

    std::unique_ptr<ThemeProvider> make()
    {
        auto owned = std::make_unique<ScriptedThemeWatch>();
        watch = owned.get();
        ThemeProvider::Host host{std::move(owned), [this](bool dark) { titleBar << dark; },
                                 [this] { return platformDark; }};
        return std::make_unique<ThemeProvider>(store, std::move(host));
    }
};

} // namespace

class TestThemeProvider : public QObject
{
    Q_OBJECT

private slots:
    void readsTheStoredChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mode");
        QTest::newRow("absent") << QString() << "system";
        QTest::newRow("light") << "light" << "light";
        QTest::newRow("dark") << "dark" << "dark";
        QTest::newRow("sepia") << "sepia" << "system";
    }
    void readsTheStoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mode);
        Fixture f;
        if (!stored.isNull())
            f.store.setText("theme_mode", stored);
        const auto provider = f.make();
        QCOMPARE(provider->modeName(), mode);
        QCOMPARE(f.watch->starts, 1);
    }

    void effectiveTheme_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("platformDark");
        QTest::addColumn<bool>("dark");
        const int unknown = int(SystemBrightness::Unknown), dark = int(SystemBrightness::Dark),
                  light = int(SystemBrightness::Light);
        QTest::newRow("auto, host dark") << "system" << dark << false << true;
        QTest::newRow("auto, host light") << "system" << light << true << false;
        QTest::newRow("auto, host unknown, platform dark") << "system" << unknown << true << true;
        QTest::newRow("auto, host unknown, platform light") << "system" << unknown << false << false;
        QTest::newRow("light while host dark") << "light" << dark << true << false;
        QTest::newRow("dark while host light") << "dark" << light << false << true;
    }
    void effectiveTheme()
    {
        QFETCH(QString, mode);
        QFETCH(int, system);
        QFETCH(bool, platformDark);
        QFETCH(bool, dark);
        Fixture f;
        f.platformDark = platformDark;
        const auto provider = f.make();
        provider->setMode(mode);
        f.watch->report(SystemBrightness(system));
        QCOMPARE(provider->isDark(), dark);
    }

    void followsTheHostWhileAuto()
    {
        Fixture f;
        const auto provider = f.make();
        QSignalSpy changed(provider.get(), &ThemeProvider::changed);

        f.watch->report(SystemBrightness::Dark);
        QVERIFY(provider->isDark());
        QCOMPARE(f.titleBar, QList<bool>{true});
        QCOMPARE(changed.count(), 1);

        // The same reading again: the title bar is synchronised, nobody notified.
        f.watch->report(SystemBrightness::Dark);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.titleBar, (QList<bool>{true, true}));

        f.watch->report(SystemBrightness::Light);
        QVERIFY(!provider->isDark());
        QCOMPARE(f.titleBar.last(), false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(provider->systemBrightnessName(), "light");
    }

    void aChosenModeIgnoresTheHostButKeepsListening()
    {
        Fixture f;
        const auto provider = f.make();
        f.watch->report(SystemBrightness::Dark);
        provider->setMode("light");
        QVERIFY(!provider->isDark());
        f.watch->report(SystemBrightness::Light);
        f.watch->report(SystemBrightness::Dark);
        QVERIFY(!provider->isDark());
        QCOMPARE(provider->systemBrightnessName(), "dark");
        QCOMPARE(f.titleBar.last(), false);
    }

    void nothingKnownLeavesTheTitleBarAlone()
    {
        Fixture f;
        f.platformDark = true;
        const auto provider = f.make();
        f.watch->report(SystemBrightness::Unknown);
        QVERIFY(f.titleBar.isEmpty());
        provider->setMode("dark");
        QCOMPARE(f.titleBar, QList<bool>{true});
    }

    void setModeNotifiesThenStores()
    {
        Fixture f;
        const auto provider = f.make();
        bool storedWhenNotified = true;
        connect(provider.get(), &ThemeProvider::changed, this,
                [&] { storedWhenNotified = f.store.contains("theme_mode"); });
        provider->setMode("dark");
        QVERIFY(!storedWhenNotified);
        QCOMPARE(f.store.text("theme_mode"), std::optional<QString>("dark"));
        provider->setMode("light");
        QCOMPARE(f.store.text("theme_mode"), std::optional<QString>("light"));
        provider->setMode("system");
        QVERIFY(!f.store.contains("theme_mode"));
    }

    void storeFailuresKeepTheChoiceForTheRun()
    {
        Fixture f;
        f.store.setText("theme_mode", "dark");
        f.store.readFailure().always();
        f.store.writeFailure().always();
        const auto provider = f.make();
        QCOMPARE(provider->modeName(), "system");
        provider->setMode("dark");
        QVERIFY(provider->isDark());
    }

    void platformPaletteMattersOnlyWhileNothingIsKnown()
    {
        Fixture f;
        const auto provider = f.make();
        QSignalSpy changed(provider.get(), &ThemeProvider::changed);
        f.platformDark = true;
        provider->platformBrightnessChanged();
        QCOMPARE(changed.count(), 1);
        QVERIFY(provider->isDark());
        f.watch->report(SystemBrightness::Light);
        changed.clear();
        provider->platformBrightnessChanged();
        QCOMPARE(changed.count(), 0);
    }
};

KORVEX_TEST_GUILESS_MAIN(TestThemeProvider)
#include "test_theme_provider.moc"
