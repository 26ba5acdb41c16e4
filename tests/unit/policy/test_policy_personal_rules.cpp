/*
 * Runs the policy provider's personal rules against in-memory stores, a fake engine and a scripted
 * HTTP server, and checks both the list shown and the copy saved. Signed out, rules are read from
 * and written to the device's preference list; once a signed-in account is attached, they come
 * from the overlay in GET /v1/me/policy and go back with PUT. The fixture's policy body, status
 * codes and delay are read by the server's handlers on each request, so a test steers the server
 * by changing them midway. The provider learns of a sign-in or sign-out when attachAccount is
 * called again, so tests that change the session repeat that call.
 */
#include "account/account_provider.h"
#include "account/api_exception.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "engine/korvex_bridge.h"
#include "platform/store_error.h"
#include "policy/device_rule_store.h"
#include "policy/policy_provider.h"
#include "support/await_task.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Of the four overlay entries two are usable: a padded domain with an action, and one without an
// action, which reads as bypass. The bare string and the blank value are dropped on load. The
// result is "Work.Example=tunnel" and "news.example=bypass", which is why tests wait for a size of
// 2. The two keys before the overlay are there to show that a save carries them along.
const QByteArray serverPolicy = R"({"override_profile":"strict","disabled":false,"overlay":[)"
                                R"({"type":"domain_suffix","value":" Work.Example ","action":"tunnel"},)"
                                R"("not a rule",{"type":"domain_suffix","value":"  "},)"
                                R"({"type":"domain_suffix","value":"news.example"}]})";

// Flattens each rule to "domain=action", so one list comparison covers domains, actions and order.
QStringList domains(const QList<PersonalRule> &rules)
{
    QStringList list;
    for (const PersonalRule &rule : rules)
        list.append(rule.domain + "=" + rule.action);
    return list;
}

} // namespace

// The personal rules: adding and removing, the device's list, the account's
// list, and the move between them as the account signs in and out.
class PolicyPersonalRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so neither rules nor a session carry over.
    // The stores come before the account and the bridge before the policy provider, because the
    // later objects are built from the earlier ones.
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // These three answers are the same in every test; only the policy routes below read the
        // fixture's fields.
        _server->route("GET", "/v1/locations",
                       [](const RecordedRequest &) { return ScriptedResponse::json(200, R"({"countries":[]})"); });
        _server->route("GET", "/v1/me",
                       [](const RecordedRequest &) { return ScriptedResponse::json(500, "{}"); });
        _server->route("POST", "/v1/auth/logout",
                       [](const RecordedRequest &) { return ScriptedResponse::json(200, "{}"); });
        _storedPolicy = serverPolicy;
        _policyStatus = 200;
        _saveStatus = 200;
        _policyDelayMs = 0;
        // Status, body and delay are looked up when a request arrives, not when the route is set,
        // so a test can change them after attaching the account.
        _server->route("GET", "/v1/me/policy", [this](const RecordedRequest &) {
            ScriptedResponse answer = ScriptedResponse::json(_policyStatus, _storedPolicy);
            answer.delayMs = _policyDelayMs;
            return answer;
        });
        _server->route("PUT", "/v1/me/policy", [this](const RecordedRequest &request) {
            // Only an accepted save replaces the stored policy. After a refused one the next GET
            // still returns the old body, as a real server would.
            if (_saveStatus == 200)
                _storedPolicy = request.body;
            return ScriptedResponse::json(_saveStatus, "{}");
        });
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _engine = std::make_unique<FakeEngine>();
        _bridge = std::make_unique<KorvexBridge>(*_engine);
        // The hardware identifier is a fixed answer, so the tests do not depend on the machine
        // they run on.
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
            _server->baseUrl().toString(), _dir->path(), std::chrono::milliseconds(4000),
            std::chrono::milliseconds(2000),
            SessionCopies::Timing{std::chrono::milliseconds(10), std::chrono::milliseconds(10)}});
        _policy = std::make_unique<PolicyProvider>(*_bridge, *_prefs);
        // The tester rechecks the model's consistency whenever the rules change and reports a
        // breach as a test failure, so every test here also covers the list model's signals.
        _tester = std::make_unique<QAbstractItemModelTester>(
            _policy->personalRules(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // Taken down from the user to the used: the tester watches a model owned by the policy
        // provider, and the provider was handed a plain pointer to the account.
        _tester.reset();
        _policy.reset();
        _account.reset();
        // Looked at last, so a test whose own checks all passed still fails if the server recorded
        // something unexpected.
        QVERIFY2(_server->unexpected().isEmpty(), qPrintable(_server->unexpected().join("; ")));
    }

    // ---- On the device ----

    void anAddedDomainIsTrimmedLowerCasedAndStoredOnTheDevice()
    {
        QSignalSpy changed(_policy.get(), &PolicyProvider::personalChanged);
        // An add answers with a refusal code, or with nothing when the rule was accepted, hence
        // the negation.
        QVERIFY(!awaitTask(_policy->addPersonalRule("  Video.Example.COM ", "tunnel")));
        QVERIFY(!awaitTask(_policy->addPersonalRule("mail.example", "bypass")));
        QCOMPARE(domains(_policy->personal()),
                 (QStringList{"video.example.com=tunnel", "mail.example=bypass"}));
        QCOMPARE(changed.size(), 2);
        // The device keeps one JSON text per rule, in the order added and with the domain key
        // first. The comparison is on the exact text, so a change of key order or spacing would
        // show here.
        QCOMPARE(_prefs->textList(DeviceRuleStore::key),
                 (QStringList{R"({"domain":"video.example.com","action":"tunnel"})",
                              R"({"domain":"mail.example","action":"bypass"})"}));
        QCOMPARE(_policy->personalRules()->count(), 2);
    }

    void aRefusedDomainChangesNothingAndIsStoredNowhere_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "" << "domain_required";
        QTest::newRow("blank") << "   \t" << "domain_required";
        // Lower-casing comes before the comparison, so this equals the "video.example.com" that
        // the test adds first.
        QTest::newRow("same domain in capitals") << "VIDEO.example.com" << "duplicate";
        QTest::newRow("inner space") << "video example.com" << "domain_invalid";
        QTest::newRow("scheme") << "https://video.example" << "domain_invalid";
        QTest::newRow("path") << "video.example/watch" << "domain_invalid";
        QTest::newRow("port") << "video.example:443" << "domain_invalid";
        QTest::newRow("credentials") << "ann@video.example" << "domain_invalid";
        // Four labels of 62 with three dots make 251, and ".example" brings it to 259. Each label
        // is within 63, so only the total length can be the reason for the refusal.
        QTest::newRow("name over 253 characters")
            << QString("%1.%1.%1.%1.example").arg(QString(62, 'a')) << "domain_invalid";
        // The whole name is only 72 characters long, so the 64-character label alone is refused.
        QTest::newRow("label over 63 characters") << QString(64, 'a') + ".example" << "domain_invalid";
    }

    void aRefusedDomainChangesNothingAndIsStoredNowhere()
    {
        QFETCH(QString, domain);
        QFETCH(QString, code);
        // The list starts with one rule, so that "changes nothing" is checked against real content
        // and the duplicate row has something to collide with.
        QVERIFY(!awaitTask(_policy->addPersonalRule("video.example.com", "tunnel")));
        const QStringList stored = *_prefs->textList(DeviceRuleStore::key);
        QSignalSpy changed(_policy.get(), &PolicyProvider::personalChanged);
        // The action differs from the first rule's "tunnel", so the duplicate row also shows that
        // the domain alone decides: an add does not change the action of a listed domain.
        QCOMPARE(awaitTask(_policy->addPersonalRule(domain, "block")), std::optional(code));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(domains(_policy->personal()), QStringList{"video.example.com=tunnel"});
        QCOMPARE(*_prefs->textList(DeviceRuleStore::key), stored);
        // Each code the provider can return in these rows must also have a text to show the user.
        QVERIFY(!PolicyProvider::addFailureText(code).isEmpty());
    }

    void theLongestNamesDnsCarriesAreAccepted()
    {
        // Three labels of 63, one of 61 and three dots: 189 + 61 + 3 = 253, the limit itself.
        const QString longest = QString("%1.%1.%1.%2").arg(QString(63, 'a'), QString(61, 'b'));
        QCOMPARE(longest.size(), 253);
        // With the closing dot the input has 254 characters and is still accepted, so that dot
        // does not count towards the limit.
        QVERIFY(!awaitTask(_policy->addPersonalRule(longest + ".", "bypass")));
        // A leading wildcard label and letters outside ASCII are accepted as well.
        QVERIFY(!awaitTask(_policy->addPersonalRule("*.пример.рф", "bypass")));
    }

    void removingSavesEvenWhenNothingWasListed()
    {
        QVERIFY(!awaitTask(_policy->addPersonalRule("a.example", "bypass")));
        // The stored list is removed behind the provider's back while its own list still holds
        // a.example. Removing an absent domain then has to write that list out again, which gives
        // the size of 1 below.
        _prefs->remove(DeviceRuleStore::key);
        awaitTask(_policy->removePersonalRule("absent.example"));
        QCOMPARE(_prefs->textList(DeviceRuleStore::key)->size(), 1);
        awaitTask(_policy->removePersonalRule("a.example"));
        // Removing the last rule stores an empty list.
        QCOMPARE(_prefs->textList(DeviceRuleStore::key), QStringList());
        QVERIFY(_policy->personal().isEmpty());
    }

    void theDeviceListSkipsDamagedEntries()
    {
        // Broken JSON and an array in place of an object are skipped without losing their
        // neighbours. An entry that only lacks its action is kept and reads as bypass.
        _prefs->setTextList(DeviceRuleStore::key,
                            {R"({"domain":"a.example","action":"block"})", "{broken",
                             R"({"domain":"b.example"})", R"(["not","an","object"])"});
        awaitTask(_policy->loadPersonal());
        QCOMPARE(domains(_policy->personal()), (QStringList{"a.example=block", "b.example=bypass"}));
    }

    // The rule joins the list before the save is tried, and a failed save does not take it out
    // again. The caller gets the exception while the list already shows the rule.
    void aFailingDeviceSaveIsReportedAndTheRuleKept()
    {
        _prefs->writeFailure().always();
        QVERIFY_THROWS_EXCEPTION(StoreError, awaitTask(_policy->addPersonalRule("a.example", "bypass")));
        QCOMPARE(domains(_policy->personal()), QStringList{"a.example=bypass"});
    }

    // ---- With the account ----

    void signingInShowsTheAccountsListAndLeavesTheDevicesAlone()
    {
        QVERIFY(!awaitTask(_policy->addPersonalRule("home.example", "bypass")));
        const QStringList deviceList = *_prefs->textList(DeviceRuleStore::key);
        // No session has been stored yet, so the account loads as signed out and attaching it must
        // leave the device's list on screen.
        awaitTask(_account->load());
        _policy->attachAccount(_account.get());
        QVERIFY(!_policy->serverBacked());
        QCOMPARE(domains(_policy->personal()), QStringList{"home.example=bypass"});

        signIn();
        // The spy is set up before attaching, because attaching starts the load whose notification
        // is waited for below.
        QSignalSpy changed(_policy.get(), &PolicyProvider::personalChanged);
        _policy->attachAccount(_account.get());
        // The provider counts as server-backed as soon as it is attached, while the account's
        // rules only arrive with the HTTP answer.
        QVERIFY(_policy->serverBacked());
        QVERIFY(changed.wait());
        // Trimmed, but kept as the account has it.
        QCOMPARE(domains(_policy->personal()), (QStringList{"Work.Example=tunnel", "news.example=bypass"}));
        QCOMPARE(*_prefs->textList(DeviceRuleStore::key), deviceList);

        // A later notification while still signed in does not reload.
        const int fetches = requestCount("GET", "/v1/me/policy");
        _policy->attachAccount(_account.get());
        QCOMPARE(requestCount("GET", "/v1/me/policy"), fetches);
    }

    void whileSignedInRulesAreSavedAsTheAccountsOverlay()
    {
        signInAndAttach();
        QVERIFY(!awaitTask(_policy->addPersonalRule("Shop.Example", "block")));
        // The saved body keeps the keys the provider does not edit and rewrites the overlay from
        // its list. The two unusable entries are gone, and news.example now has its bypass written
        // out. The new domain is lower-cased, while "Work.Example" keeps the account's capitals.
        // The ordered JSON type preserves key order, so the comparison covers that too.
        const Json saved = Json::parse(_storedPolicy.toStdString());
        QCOMPARE(QString::fromStdString(saved.dump()),
                 QString(R"({"override_profile":"strict","disabled":false,"overlay":[)"
                         R"({"type":"domain_suffix","value":"Work.Example","action":"tunnel"},)"
                         R"({"type":"domain_suffix","value":"news.example","action":"bypass"},)"
                         R"({"type":"domain_suffix","value":"shop.example","action":"block"}]})"));
        QVERIFY(!_prefs->contains(DeviceRuleStore::key));
        QCOMPARE(_engine->lastCall("setUserPolicyOverlay")->args.first(), QString("false"));

        // The domain is given with the capitals the account's list has, since loading did not
        // lower-case it.
        awaitTask(_policy->removePersonalRule("Work.Example"));
        QVERIFY(!_storedPolicy.contains("Work.Example"));
        QVERIFY(!_prefs->contains(DeviceRuleStore::key));
    }

    void aFailingServerSaveIsReportedAndTheRuleKept()
    {
        signInAndAttach();
        _saveStatus = 500;
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(_policy->addPersonalRule("shop.example", "block")));
        QCOMPARE(_policy->personal().last().domain, QString("shop.example"));
        // A save the server refuses is not diverted to the device's list either.
        QVERIFY(!_prefs->contains(DeviceRuleStore::key));
    }

    void anUnreadableAccountListFallsBackToTheDevicesList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray("{}");
        // A successful answer whose overlay has the wrong shape is treated like a failed request,
        // not like an empty list.
        QTest::newRow("overlay not a list") << 200 << QByteArray(R"({"overlay":{"value":"x"}})");
    }

    void anUnreadableAccountListFallsBackToTheDevicesList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        _prefs->setTextList(DeviceRuleStore::key, {R"({"domain":"home.example","action":"bypass"})"});
        signIn();
        _policyStatus = status;
        _storedPolicy = body;
        _policy->attachAccount(_account.get());
        // Attaching has already started a load. This one is awaited so that the comparison sees a
        // finished result instead of the list as it was before any answer.
        awaitTask(_policy->loadPersonal());
        QCOMPARE(domains(_policy->personal()), QStringList{"home.example=bypass"});
    }

    void signingOutBringsBackTheDevicesOwnList()
    {
        _prefs->setTextList(DeviceRuleStore::key, {R"({"domain":"home.example","action":"bypass"})"});
        signInAndAttach();

        awaitTask(_account->logout());
        QVERIFY(!_account->signedIn());
        // The provider is told of the sign-out by attaching the same account again, now signed
        // out; the device's list follows after a load.
        _policy->attachAccount(_account.get());
        QTRY_COMPARE(domains(_policy->personal()), QStringList{"home.example=bypass"});
        QVERIFY(!awaitTask(_policy->addPersonalRule("cafe.example", "bypass")));
        // home.example and cafe.example: the add went onto the device's list, and nothing from the
        // account was copied there.
        QCOMPARE(_prefs->textList(DeviceRuleStore::key)->size(), 2);
        QVERIFY(!_prefs->textList(DeviceRuleStore::key)->join(' ').contains("Work.Example"));
    }

    // ---- Overlapping loads ----

    void anAddWhileTheAccountsListLoadsSavesOntoIt()
    {
        _prefs->setTextList(DeviceRuleStore::key, {R"({"domain":"home.example","action":"bypass"})"});
        signIn();
        // The slow answer keeps the account's list on its way while the rule is added. Both
        // account rules come before the new one in the result, so the add has to wait for the
        // load. Saving at once would send the account a list without its own rules, or with the
        // device's home.example.
        _policyDelayMs = 300;
        _policy->attachAccount(_account.get());
        QVERIFY(!awaitTask(_policy->addPersonalRule("shop.example", "block")));
        QCOMPARE(domains(_policy->personal()),
                 (QStringList{"Work.Example=tunnel", "news.example=bypass", "shop.example=block"}));
        QVERIFY(!_storedPolicy.contains("home.example"));
        QVERIFY(_storedPolicy.contains("Work.Example"));
    }

    void aSignOutDuringTheAccountsLoadKeepsTheDevicesList()
    {
        _prefs->setTextList(DeviceRuleStore::key, {R"({"domain":"home.example","action":"bypass"})"});
        signIn();
        _policy->attachAccount(_account.get());
        QTRY_COMPARE(_policy->personal().size(), 2);
        _policyDelayMs = 300;
        // The task starts running when it is called, so its request is under way with the delayed
        // answer before the sign-out begins.
        QCoro::Task<> fromAccount = _policy->loadPersonal();
        awaitTask(_account->logout());
        _policy->attachAccount(_account.get());
        QTRY_COMPARE(domains(_policy->personal()), QStringList{"home.example=bypass"});
        // The old load is seen through to its end before the last check: its account rules arrive
        // for a session that is over and must not replace the device's list.
        awaitTask(std::move(fromAccount));
        QCOMPARE(domains(_policy->personal()), QStringList{"home.example=bypass"});
    }

private:
    // Signed in with the account's two rules on screen.
    void signInAndAttach()
    {
        signIn();
        _policy->attachAccount(_account.get());
        QVERIFY(_policy->serverBacked());
        QTRY_COMPARE(_policy->personal().size(), 2);
    }

    // Signs in without a login request: a session valid for another hour is written to the same
    // folder and stores the account was built on, and the account then finds it on load. The local
    // store objects can go afterwards, since the data stays in those shared places.
    void signIn()
    {
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(
            Session{"acc-token-1", "ref-token-1", QDateTime::currentDateTime().addSecs(3600)}));
        awaitTask(_account->load());
        QVERIFY(_account->signedIn());
    }

    // Counts the requests received so far, so a caller compares two readings to learn whether
    // something was fetched again.
    int requestCount(const QByteArray &method, const QByteArray &path) const
    {
        const QList<RecordedRequest> requests = _server->requests();
        return int(std::count_if(requests.cbegin(), requests.cend(), [&](const RecordedRequest &r) {
            return r.method == method && r.path() == path;
        }));
    }

    // The only helper object that init does not recreate; the account and signIn both use it, so a
    // session written by one can be read by the other.
    MemoryDataProtection _protection;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<FakeEngine> _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _account;
    std::unique_ptr<PolicyProvider> _policy;
    std::unique_ptr<QAbstractItemModelTester> _tester;
    // Doubles as the server's memory: GET returns it and an accepted PUT overwrites it, so tests
    // read it to see what was saved.
    QByteArray _storedPolicy;
    int _policyStatus = 200;
    int _saveStatus = 200;
    int _policyDelayMs = 0;
};

KORVEX_TEST_GUILESS_MAIN(PolicyPersonalRulesTest)
#include "test_policy_personal_rules.moc"
