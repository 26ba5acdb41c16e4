/*
 * Runs the device, session and subscription models against a real AccountProvider that talks to a
 * scripted local server. Before each test, init() rebuilds the server and the stores, saves a
 * session and loads the account from it, so a test begins signed in. A test then scripts its
 * replies with answer(), hands its model to load(), which waits until the fetch has ended, and
 * compares the shown texts. Times in the replies and the models' idea of now both come from one
 * fake clock, so the ages can be compared as exact text.
 */
#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/device_list_model.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/session_list_model.h"
#include "account/subscription_model.h"
#include "engine/korvex_bridge.h"
#include "support/await_task.h"
#include "support/fake_clock.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "english_catalog.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The account area's page state over a signed-in account model and a
// scripted server, on a clock the test sets: the rows and their ages, the
// status days counted from that clock, and what each answer leaves shown.
class AccountAreaModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(_english.install()); }
    void cleanupTestCase() { _english.remove(); }
    void init();
    void cleanup();

    void devicesRowsAndRemoval();
    void devicesFailureKeepsItsReason();
    void sessionRowsFollowTheClock();
    void subscriptionDaysCountFromTheClock_data();
    void subscriptionDaysCountFromTheClock();
    void promoRefusalKeepsTheCodeAndSaysWhy();

private:
    // Gives a time relative to the fake clock as ISO text for a reply body; a negative offset lies
    // in the past, so at(-90) is a minute and a half ago. The clock is not remade by init(), and
    // sessionRowsFollowTheClock() moves it an hour on, so reply times must come from here and not
    // from fixed dates.
    QString at(qint64 secondsFromNow) const { return _clock.now().addSecs(secondsFromNow).toString(Qt::ISODate); }
    void answer(const QByteArray &method, const QByteArray &path, int status, const QString &body);
    template <typename Model>
    void load(Model &model);

    EnglishCatalog _english;
    FakeClock _clock;
    MemoryDataProtection _protection;
    // Declared so that an object comes after those it is built from. Destruction runs in reverse,
    // so the account goes first, before the bridge, the stores and the server it was given.
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FakeEngine> _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _account;
};

void AccountAreaModelsTest::init()
{
    _server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(_server->listen());
    // Neither path has useful data here: the check at the end of init() shows that the account
    // counts as signed in although both answer 500.
    for (const char *path : {"/v1/locations", "/v1/me"})
        answer("GET", path, 500, "{}");
    _prefs = std::make_unique<MemoryPreferenceStore>();
    _secure = std::make_unique<MemorySecureStore>();
    _dir = std::make_unique<QTemporaryDir>();
    _engine = std::make_unique<FakeEngine>();
    _bridge = std::make_unique<KorvexBridge>(*_engine);
    // The coroutine returns a fixed text, so the service does not depend on the machine running
    // the test. It captures nothing, which matters because captures live in the lambda object and
    // not in the coroutine's own frame.
    _deviceIds = std::make_unique<DeviceIdService>(*_secure, "linux",
                                                   []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
    _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
        *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
        _server->baseUrl().toString(), _dir->path()});
    // The session is written through the same stores and folder that the account was given, and
    // before load(), which can then find it. Its expiry uses the system time because the account,
    // unlike the models, is not handed the fake clock.
    SessionFileStore file(_dir->path(), _protection);
    SessionCopies copies(*_prefs, *_secure, _protection, file);
    awaitTask(copies.store(Session{"acc-1", "ref-1", QDateTime::currentDateTime().addSecs(3600)}));
    awaitTask(_account->load());
    QVERIFY(_account->signedIn());
}

void AccountAreaModelsTest::cleanup()
{
    // The account has to go before the next init(), which replaces the server and the stores one
    // after another while an old account would still refer to them.
    _account.reset();
}

// Must be called before the request it serves. The handler keeps its own copy of the response, so
// repeated requests to the same path get the same reply, as when a list is fetched a second time.
void AccountAreaModelsTest::answer(const QByteArray &method, const QByteArray &path, int status, const QString &body)
{
    const ScriptedResponse response = ScriptedResponse::json(status, body.toUtf8());
    _server->route(method, path, [response](const RecordedRequest &) { return response; });
}

template <typename Model>
void AccountAreaModelsTest::load(Model &model)
{
    // The clock and the account are set before reload(), which needs the account to send its
    // request and the clock to date the rows. loading() must already be true when reload()
    // returns; otherwise the wait below could pass before anything had been fetched.
    model.setClock(_clock);
    model.setAccount(_account.get());
    model.reload();
    QVERIFY(model.loading());
    QTRY_VERIFY(!model.loading());
}

void AccountAreaModelsTest::devicesRowsAndRemoval()
{
    // The first device was seen 90 seconds ago, which shows as one whole minute. The second was
    // seen 31 days ago, which shows as a date, and has no name, so it gets the fallback label.
    answer("GET", "/v1/me/devices", 200, QStringLiteral(R"({"devices":[
        {"id":"d-1","name":"Office PC","last_seen":"%1","created_at":"%3"},
        {"id":"d-2","last_seen":"%2","created_at":"%3"}]})").arg(at(-90), at(-31 * 86400), at(-90 * 86400)));
    answer("DELETE", "/v1/me/devices/d-2", 204, "");
    DeviceListModel devices;
    // Attached while the model is still empty, so the tester also checks the signals sent as the
    // rows arrive and when the list is reloaded.
    QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
    load(devices);
    QVERIFY(!devices.failed());
    QCOMPARE(devices.rowCount(), 2);
    const auto cell = [&devices](int row, int role) { return devices.data(devices.index(row), role).toString(); };
    QCOMPARE(cell(0, DeviceListModel::NameRole), "Office PC");
    QCOMPARE(cell(0, DeviceListModel::LastSeenRole), "1m ago");
    QCOMPARE(cell(1, DeviceListModel::NameRole), "Unnamed device");
    QCOMPARE(cell(1, DeviceListModel::LastSeenRole), _clock.now().addSecs(-31 * 86400).date().toString("yyyy-MM-dd"));

    QSignalSpy said(&devices, &DeviceListModel::message);
    devices.remove("d-2");
    QVERIFY(said.wait());
    QCOMPARE(said.first().first().toString(), "Device removed");
    // The message comes when the list is already being fetched again. The scripted list still
    // holds both devices, so the proof of the reload is the last request: its path has no d-2 at
    // the end, unlike that of the removal.
    QVERIFY(devices.loading());
    QTRY_VERIFY(!devices.loading());
    QCOMPARE(_server->requests().last().path(), QByteArray("/v1/me/devices"));
}

void AccountAreaModelsTest::devicesFailureKeepsItsReason()
{
    // A refused list must end as a failure with some text to show, not as an empty list that looks
    // like an account without devices.
    answer("GET", "/v1/me/devices", 503, R"({"error":"maintenance"})");
    DeviceListModel devices;
    load(devices);
    QVERIFY(devices.failed());
    QVERIFY(!devices.errorText().isEmpty());
    QCOMPARE(devices.rowCount(), 0);
}

void AccountAreaModelsTest::sessionRowsFollowTheClock()
{
    // The raw string needs its own delimiter because the second user agent ends in a bracket
    // followed by a quote, which would close a plain one. Only s-2 has a last use: its age is
    // counted from there, two hours, while s-1 falls back to its creation three days ago.
    answer("GET", "/v1/me/sessions", 200, QStringLiteral(R"json({"sessions":[
        {"id":"s-1","device_label":"Phone","ip_address":"198.51.100.23","user_agent":"korvex-android/1.4","created_at":"%1","expires_at":"%3"},
        {"id":"s-2","user_agent":"Mozilla/5.0 (Windows NT 10.0)","created_at":"%1","expires_at":"%3","last_used_at":"%2"}]})json")
        .arg(at(-3 * 86400), at(-2 * 3600), at(86400)));
    SessionListModel sessions;
    QAbstractItemModelTester tester(&sessions, QAbstractItemModelTester::FailureReportingMode::QtTest);
    load(sessions);
    const auto cell = [&sessions](int row, int role) { return sessions.data(sessions.index(row), role).toString(); };
    QCOMPARE(cell(0, SessionListModel::DetailRole), "198.51.100.23 · 3d ago");
    QCOMPARE(cell(0, SessionListModel::PlatformIconRole), "phone-android");
    QCOMPARE(cell(1, SessionListModel::LabelRole), "Unknown session");
    QCOMPARE(cell(1, SessionListModel::DetailRole), "2h ago");
    QCOMPARE(cell(1, SessionListModel::PlatformIconRole), "laptop-windows");

    // An hour later the ages have moved on; a new language rewords the rows.
    _clock.advance(std::chrono::hours(1));
    // The spy starts after the clock has moved, so it counts only what the language change sets
    // off. sendEvent() delivers before it returns, so no wait is needed, and the two rows are
    // covered by a single signal.
    QSignalSpy reworded(&sessions, &QAbstractItemModel::dataChanged);
    QCoreApplication::sendEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
    QCOMPARE(reworded.size(), 1);
    QCOMPARE(cell(1, SessionListModel::DetailRole), "3h ago");
}

void AccountAreaModelsTest::subscriptionDaysCountFromTheClock_data()
{
    QTest::addColumn<qint64>("secondsLeft");
    QTest::addColumn<bool>("endingSoon");
    QTest::addColumn<QString>("warning");
    // The rows sit on both sides of the limit: seven days left still warns, eight do not, and
    // without a warning the text is empty.
    QTest::newRow("5 days") << qint64(5 * 86400) << true << "Your subscription ends in 5 day(s). Renew on the website to avoid downtime.";
    QTest::newRow("7 days") << qint64(7 * 86400) << true << "Your subscription ends in 7 day(s). Renew on the website to avoid downtime.";
    QTest::newRow("8 days") << qint64(8 * 86400) << false << "";
}

void AccountAreaModelsTest::subscriptionDaysCountFromTheClock()
{
    QFETCH(qint64, secondsLeft);
    QFETCH(bool, endingSoon);
    QFETCH(QString, warning);
    // With a start 20 days ago the whole period is 25, 27 or 28 days, each of which counts as one
    // month. The warning appears even though auto_renew is true, and the plan code is shown in
    // capitals.
    answer("GET", "/v1/me/billing/subscription", 200, QStringLiteral(R"({"subscriptions":[
        {"id":"x","plan_code":"pro","status":"active","start_at":"%1","end_at":"%2","auto_renew":true}]})")
        .arg(at(-20 * 86400), at(secondsLeft)));
    answer("GET", "/v1/me/billing/payments", 500, "{}");
    SubscriptionModel subscription;
    load(subscription);
    QVERIFY(subscription.hasSubscription());
    QCOMPARE(subscription.planCode(), "PRO");
    QCOMPARE(subscription.endingSoon(), endingSoon);
    QCOMPARE(subscription.warningText(), warning);
    QCOMPARE(subscription.cycleMonths(), 1);
    // Payments that failed to load look like none.
    QCOMPARE(subscription.payments()->rowCount(), 0);
}

void AccountAreaModelsTest::promoRefusalKeepsTheCodeAndSaysWhy()
{
    answer("GET", "/v1/me/billing/subscription", 200, R"({"subscriptions":[]})");
    answer("GET", "/v1/me/billing/payments", 200, R"({"payments":[]})");
    answer("POST", "/v1/me/promo/redeem", 409, R"({"error":"promo_already_used"})");
    SubscriptionModel subscription;
    load(subscription);
    QSignalSpy applied(&subscription, &SubscriptionModel::promoApplied);
    subscription.applyPromo("  SPRING7 ");
    QVERIFY(subscription.applying());
    // A second press while the first is on its way sends nothing more.
    subscription.applyPromo("SPRING7");
    QTRY_VERIFY(!subscription.applying());
    QCOMPARE(subscription.promoError(), "You've already redeemed this code.");
    QCOMPARE(subscription.promoSuccess(), QString());
    QCOMPARE(applied.size(), 0);
    int redeems = 0;
    // Other requests are recorded too, so only those to the redeem path are counted.
    for (const RecordedRequest &request : _server->requests())
        redeems += request.path() == "/v1/me/promo/redeem" ? 1 : 0;
    QCOMPARE(redeems, 1);
    // The code was sent without the spaces around it. This being the last request also shows that
    // a refusal does not fetch the subscription again.
    QCOMPARE(_server->requests().last().body, QByteArray(R"({"code":"SPRING7"})"));
}

// The test class is declared in a source file, so the moc output must be included below it for its
// slots to be found.
KORVEX_TEST_GUILESS_MAIN(AccountAreaModelsTest)

#include "test_account_area_models.moc"
