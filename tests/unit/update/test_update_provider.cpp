// The update model: what it offers, how often it asks, what it remembers
// across restarts and which page it opens.
#include "platform/app_lifecycle.h"
#include "support/await_task.h"
#include "support/fake_clock.h"
#include "support/memory_preference_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"
#include "update/update_provider.h"

#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

// Every test runs on the same set of fakes, which init() rebuilds and _make() hands to a provider.
// The fakes belong to the fixture and not to the provider, so a restart is played by calling
// _make() a second time over the same _prefs and _clock: what was stored stays, what was held in
// memory is gone. The scripted answer is steered through _served, _servedUrl, _drop and _delayMs.
class TestUpdateProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void offeredVersion_data();
    void offeredVersion();
    void throttle_data();
    void throttle();
    void snoozeSurvivesRestart();
    void failedCheck();
    void explicitCheckJoinsRunningOne();
    void newServer();
    void downloadPage_data();
    void downloadPage();

private:
    std::unique_ptr<UpdateProvider> _make(const QString &appVersion = "1.2.3", const QString &platform = "linux");
    // Points the provider at the scripted server (which starts a check).
    void _attach(UpdateProvider &provider);
    // Attaches the server and waits for the first check that brings.
    void _attachAndSettle(UpdateProvider &provider);
    // Counts every request the server recorded, dropped ones included, so a test can tell a
    // skipped check from a failed one.
    int _fetches() const;

    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<FakeClock> _clock;
    std::unique_ptr<AppLifecycle> _lifecycle;
    QString _served;
    // Goes into the JSON answer as it stands, without escaping, so a value with a quote or a
    // backslash would break the body.
    QByteArray _servedUrl;
    bool _drop = false;
    int _delayMs = 0;
    // Addresses the provider asked to open; they are recorded here and no browser starts.
    QList<QUrl> _opened;
};

// Qt Test runs this before each test function and each data row, so the request count, the stored
// preferences and the answer settings never leak from one row to the next.
void TestUpdateProvider::init()
{
    _server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(_server->listen());
    _prefs = std::make_unique<MemoryPreferenceStore>();
    _clock = std::make_unique<FakeClock>();
    _lifecycle = std::make_unique<AppLifecycle>();
    _served = "1.4.0";
    _servedUrl.clear();
    _drop = false;
    _delayMs = 0;
    _opened.clear();
    // The fields are read when a request arrives, not when the route is set up, so a test can
    // change _served or _drop midway and the next answer follows.
    const auto answer = [this](const RecordedRequest &) {
        // With the defaults the body comes out as {"version":"1.4.0","url":""}.
        ScriptedResponse response = ScriptedResponse::json(
            200, R"({"version":")" + _served.toUtf8() + R"(","url":")" + _servedUrl + R"("})");
        response.drop = _drop;
        response.delayMs = _delayMs;
        return response;
    };
    _server->route("GET", "/api/v1/public/updates/linux", answer);
    // A second address on the same server, which lets newServer() tell by the path alone which
    // address was asked.
    _server->route("GET", "/other/api/v1/public/updates/linux", answer);
}

std::unique_ptr<UpdateProvider> TestUpdateProvider::_make(const QString &appVersion, const QString &platform)
{
    // The values are matched by position, so their order must follow the fields of Environment.
    // The default arguments give "korvex-linux/1.2.3" as the fifth one.
    return std::make_unique<UpdateProvider>(UpdateProvider::Environment{
        *_prefs, *_clock, appVersion, platform, "korvex-" + platform + "/" + appVersion,
        [this](const QUrl &url) { _opened.append(url); }, 2000ms, _lifecycle.get()});
}

void TestUpdateProvider::_attach(UpdateProvider &provider)
{
    // The first address is the service's base, the second the web origin from which the site's
    // download page is built.
    provider.attachServer(_server->baseUrl().toString() + "/api", _server->baseUrl().toString());
}

void TestUpdateProvider::_attachAndSettle(UpdateProvider &provider)
{
    // Taken before attaching, because attaching itself starts the check that is counted.
    const int before = _fetches();
    _attach(provider);
    QTRY_COMPARE(_fetches(), before + 1);
    // The request is counted when it reaches the server, before the provider has handled the
    // answer; the stored time shows that the check succeeded. This works for the first provider of
    // a test only: once the key is stored, a later attach is throttled and brings no new fetch.
    QTRY_VERIFY(_prefs->contains(UpdatePreferences::kLastCheckKey));
}

int TestUpdateProvider::_fetches() const
{
    return int(_server->requests().size());
}

void TestUpdateProvider::offeredVersion_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("served");
    QTest::addColumn<bool>("offered");

    QTest::newRow("1.2.10 is newer than 1.2.3") << "linux" << "1.2.3" << "1.2.10" << true;
    QTest::newRow("build suffix is the same release") << "linux" << "1.2.3" << "1.2.3+45" << false;
    QTest::newRow("pre-release is the same release") << "linux" << "1.2.3" << "1.2.3-rc1" << false;
    QTest::newRow("fourth part ignored") << "linux" << "1.2" << "1.2.0.9" << false;
    QTest::newRow("older server release") << "linux" << "1.2.3" << "1.1.9" << false;
    // An own version of 0.0.0 means it is not known, so even a far higher release is not offered.
    QTest::newRow("unknown own version") << "linux" << "0.0.0" << "9.9.9" << false;
    QTest::newRow("platform without releases") << "unknown" << "1.2.3" << "9.9.9" << false;
}

void TestUpdateProvider::offeredVersion()
{
    QFETCH(QString, platform);
    QFETCH(QString, app);
    QFETCH(QString, served);
    QFETCH(bool, offered);
    _served = served;
    const std::unique_ptr<UpdateProvider> provider = _make(app, platform);
    _attach(*provider);

    // An explicit check is needed here because the background check started by attaching leaves
    // the state at Idle.
    awaitTask(provider->checkNow().task());
    QCOMPARE(provider->state(), offered ? UpdateCheckState::Available : UpdateCheckState::UpToDate);
    QCOMPARE(provider->hasUpdate(), offered);
    QCOMPARE(provider->bannerShown(), offered);
    QCOMPARE(provider->bannerVersion(), offered ? served : QString());
    // This platform is settled without asking the server, yet the explicit check still ends as
    // UpToDate.
    if (platform == "unknown")
        QCOMPARE(_fetches(), 0);
}

void TestUpdateProvider::throttle_data()
{
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<bool>("fetches");

    // The limit is six hours, 360 minutes, and it is inclusive: 359 is still too early, 360 is
    // due.
    QTest::newRow("5:59 later") << 359 << false << false;
    QTest::newRow("6:00 later") << 360 << false << true;
    QTest::newRow("5:59 later, after a restart") << 359 << true << false;
    QTest::newRow("6:00 later, after a restart") << 360 << true << true;
}

void TestUpdateProvider::throttle()
{
    QFETCH(int, minutesLater);
    QFETCH(bool, restart);
    QFETCH(bool, fetches);

    std::unique_ptr<UpdateProvider> provider = _make();
    _attachAndSettle(*provider);
    // The stored time is in milliseconds and comes from the injected clock. The -1 makes a missing
    // key fail the comparison.
    QCOMPARE(_prefs->integer(UpdatePreferences::kLastCheckKey).value_or(-1), _clock->now().toMSecsSinceEpoch());
    // The clock has not moved yet, so the stored time throttles this attach too and the count
    // stays at 1. Advancing the clock before this point would let the attach do the fetch in place
    // of the return to the foreground.
    if (restart) {
        provider = _make();
        _attach(*provider);
    }
    _clock->advance(std::chrono::minutes(minutesLater));

    // Back in the foreground; a check that is not due returns at once.
    _lifecycle->report(AppLifecycle::Inactive);
    _lifecycle->report(AppLifecycle::Resumed);
    if (fetches)
        QTRY_COMPARE(_fetches(), 2);
    else
        QCOMPARE(_fetches(), 1);
    // Without a restart the first answer is still in memory. The found version is not restored
    // from the preferences, so after a restart only a new fetch brings it back: at 5:59 the result
    // is false, at 6:00 it is true.
    QTRY_COMPARE(provider->hasUpdate(), !restart || fetches);
    // Background checks never move the state the tile shows.
    QCOMPARE(provider->state(), UpdateCheckState::Idle);
}

void TestUpdateProvider::snoozeSurvivesRestart()
{
    std::unique_ptr<UpdateProvider> provider = _make();
    _attachAndSettle(*provider);
    QTRY_VERIFY(provider->bannerShown());
    // Set up after the first check has settled, so the one signal counted below comes from
    // snooze().
    QSignalSpy changed(provider.get(), &UpdateProvider::changed);
    provider->snooze();
    QCOMPARE(changed.size(), 1);
    QVERIFY(!provider->bannerShown());
    QVERIFY(provider->hasUpdate()); // the tile still offers it

    // Attaching is throttled here, as the clock stands still; checkNow() ignores the throttle and
    // fetches the version again, and the stored snooze then hides its banner.
    provider = _make();
    _attach(*provider);
    awaitTask(provider->checkNow().task());
    QCOMPARE(provider->availableVersion(), QString("1.4.0"));
    QVERIFY(!provider->bannerShown());

    // A snooze covers one version only, so a newer release brings the banner back.
    _served = "1.4.1";
    awaitTask(provider->checkNow().task());
    QVERIFY(provider->bannerShown());
    QCOMPARE(provider->bannerVersion(), QString("1.4.1"));
}

// An unreachable server: the explicit check says so, the background check
// stays quiet, and neither counts as a check for the throttle.
void TestUpdateProvider::failedCheck()
{
    _drop = true;
    const std::unique_ptr<UpdateProvider> provider = _make();
    _attach(*provider);
    // Waits for more than zero, not for an exact count, since only the arrival of the background
    // request matters here.
    QTRY_VERIFY(_fetches() > 0);

    awaitTask(provider->checkNow().task());
    QCOMPARE(provider->state(), UpdateCheckState::Error);
    QVERIFY(!_prefs->contains(UpdatePreferences::kLastCheckKey));

    _drop = false;
    // Counted afresh because the explicit check may have joined the background one or sent its own
    // request.
    const int before = _fetches();
    // No time has passed on the clock; the check is due only because the failed ones stored no
    // check time.
    awaitTask(provider->maybeCheck());
    QCOMPARE(_fetches(), before + 1);
    QVERIFY(provider->hasUpdate());
    // The background success brings the update but leaves the error of the last explicit check in
    // place, so both hold at once.
    QCOMPARE(provider->state(), UpdateCheckState::Error);
}

void TestUpdateProvider::explicitCheckJoinsRunningOne()
{
    // Keeps the first fetch open long enough for checkNow() to be called while it runs.
    _delayMs = 300;
    const std::unique_ptr<UpdateProvider> provider = _make();
    _attach(*provider);
    QTRY_COMPARE(_fetches(), 1);

    const AsyncOperation check = provider->checkNow();
    // The state changes within the call itself, before any answer can arrive.
    QCOMPARE(provider->state(), UpdateCheckState::Checking);
    awaitTask(check.task());
    // The answer of the running fetch, not a guess made while it ran.
    QCOMPARE(provider->state(), UpdateCheckState::Available);
    QCOMPARE(_fetches(), 1);
}

void TestUpdateProvider::newServer()
{
    const std::unique_ptr<UpdateProvider> provider = _make();
    _attachAndSettle(*provider);
    const QString other = _server->baseUrl().toString() + "/other/api";

    // Surrounding spaces are trimmed, so this is the address already attached. Neither this call
    // nor the empty one below starts a fetch, which the count of 1 further down confirms.
    provider->attachServer(" " + _server->baseUrl().toString() + "/api ", _server->baseUrl().toString());
    provider->attachServer("", "");
    QCOMPARE(provider->serviceUrl(), _server->baseUrl().toString() + "/api");

    provider->attachServer(other, _server->baseUrl().toString() + "/other");
    QCOMPARE(provider->serviceUrl(), other);
    // Throttled: the last check was just now.
    awaitTask(provider->maybeCheck());
    QCOMPARE(_fetches(), 1);

    _clock->advance(6h);
    awaitTask(provider->maybeCheck());
    QCOMPARE(_fetches(), 2);
    QCOMPARE(_server->requests().last().path(), QByteArray("/other/api/v1/public/updates/linux"));
}

void TestUpdateProvider::downloadPage_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opened"); // "<origin>" stands for the web origin; empty: nothing opened

    QTest::newRow("the release's own page") << QByteArray("https://korvex.example/dl/1.4.0") << "en"
                                            << "https://korvex.example/dl/1.4.0";
    QTest::newRow("site page in the display language") << QByteArray() << "ru" << "<origin>/ru/download";
    // A refused address does not fall back to the site page: openDownload() returns false and
    // opens nothing. Only an empty address leads to the site page.
    QTest::newRow("local file refused") << QByteArray("file:///usr/bin/korvex-setup") << "en" << "";
    QTest::newRow("other scheme refused") << QByteArray("ms-appinstaller:?source=x") << "en" << "";
    QTest::newRow("unparsable address") << QByteArray("https://exa mple.com/%zz") << "en" << "";
}

void TestUpdateProvider::downloadPage()
{
    QFETCH(QByteArray, url);
    QFETCH(QString, language);
    QFETCH(QString, opened);
    _servedUrl = url;
    const std::unique_ptr<UpdateProvider> provider = _make();
    _attachAndSettle(*provider);
    QTRY_VERIFY(provider->hasUpdate());

    const bool didOpen = provider->openDownload(language);
    QCOMPARE(didOpen, !opened.isEmpty());
    // The server's address is known only at run time, so the placeholder in the row is filled in
    // here.
    if (didOpen)
        QCOMPARE(_opened, QList<QUrl>{QUrl(opened.replace("<origin>", _server->baseUrl().toString()))});
    else
        QVERIFY(_opened.isEmpty());
}

KORVEX_TEST_GUILESS_MAIN(TestUpdateProvider)
#include "test_update_provider.moc"
