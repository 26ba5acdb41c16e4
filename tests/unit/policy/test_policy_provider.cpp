/*
 * Checks the policy provider's copy of the engine's status: how the JSON is read, when it is
 * fetched, and what the screens derive from it. Each test sets the fake engine's answer to
 * getPolicyStatus and refreshes; the provider then parses the text, replaces its status and
 * updates the category model. Text it cannot read replaces the whole status with a parse error
 * instead of leaving the earlier one. Polling and accepted category switches go through the same
 * fetch, so the tests count engine calls to see when a refresh happened.
 */
#include "engine/korvex_bridge.h"
#include "policy/category_icon.h"
#include "policy/policy_action.h"
#include "policy/policy_provider.h"
#include "support/await_task.h"
#include "support/fake_engine.h"
#include "support/memory_preference_store.h"
#include "support/test_class.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The first category has every field the provider reads plus one it does not; the second leaves
// most of them out to bring up the defaults. Unknown keys at both levels must not disturb the
// reading, and the fractional revision is deliberate.
const QString fullStatus = QStringLiteral(R"({
  "active": true, "reason": "", "bundle_rev": 41.9, "active_rule_count": 120,
  "future_key": {"nested": [1, 2]},
  "categories": [
    {"code": "ads", "name": "Ads", "description": "Trackers and ads", "default_action": "block",
     "server_enabled": true, "user_override": false, "action_override": "", "rule_count": 80,
     "extra": "kept out"},
    {"code": "streaming", "name": "", "server_enabled": true, "action_override": "bypass"}
  ]})");

} // namespace

// The status mirror, its polling and the category switches.
class PolicyProviderTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test and each data row starts with a provider that has not fetched anything, on an
    // engine with no calls recorded.
    void init()
    {
        _engine = std::make_unique<FakeEngine>();
        _bridge = std::make_unique<KorvexBridge>(*_engine);
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _policy = std::make_unique<PolicyProvider>(*_bridge, *_prefs);
        // The tester rechecks the category model at each of its signals and turns an inconsistency
        // into a test failure.
        _categoryTester = std::make_unique<QAbstractItemModelTester>(
            _policy->categories(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester goes first because the model it watches belongs to the provider.
        _categoryTester.reset();
        _policy.reset();
    }

    void beforeTheFirstRefreshNothingIsKnown()
    {
        // Creating the provider neither fetches a status nor starts a timer; both wait for an
        // explicit call.
        QVERIFY(!_policy->active());
        QCOMPARE(_policy->reason(), QString());
        QCOMPARE(_policy->bundleRevision(), 0);
        QCOMPARE(_policy->activeRuleCount(), 0);
        QCOMPARE(_policy->categories()->count(), 0);
        QVERIFY(!_policy->loading());
        QVERIFY(!_policy->lastError());
        QVERIFY(!_policy->pollInterval());
    }

    void aStatusIsReadWithItsDefaultsAndDerivedValues()
    {
        _engine->answer("getPolicyStatus", fullStatus);
        awaitTask(_policy->refresh());
        QVERIFY(!_policy->lastError());
        QVERIFY(_policy->active());
        // 41.9 is cut to 41, not rounded to 42.
        QCOMPARE(_policy->bundleRevision(), 41);
        QCOMPARE(_policy->activeRuleCount(), 120);
        const QList<PolicyCategory> &categories = _policy->status().categories;
        QCOMPARE(categories.size(), 2);
        const PolicyCategory &ads = categories.at(0);
        QCOMPARE(ads.defaultAction, QString("block"));
        // An override of false is a choice by the user and differs from having none, so the field
        // is optional instead of a plain bool.
        QCOMPARE(ads.userOverride, std::optional<bool>(false));
        QVERIFY(!ads.effectivelyOn()); // the override beats the service's choice
        // The action override is an empty text here, which counts as none, so the default action
        // applies.
        QCOMPARE(ads.effectiveAction(), QString("block"));
        QCOMPARE(ads.ruleCount, 80);
        const PolicyCategory &streaming = categories.at(1);
        // The status gives no default action for this category, and the reading falls back to
        // tunnel.
        QCOMPARE(streaming.defaultAction, QString("tunnel"));
        QVERIFY(!streaming.userOverride);
        QVERIFY(streaming.effectivelyOn());
        QCOMPARE(streaming.effectiveAction(), QString("bypass"));
        // The name is empty, so the code serves as the title.
        QCOMPARE(streaming.title(), QString("streaming"));

        auto *rows = _policy->categories();
        // True although the override's value is false: the role tells whether an override exists,
        // not which way it goes.
        QCOMPARE(rows->data(rows->index(0), PolicyCategoryListModel::HasOverrideRole), QVariant(true));
        QCOMPARE(rows->data(rows->index(1), PolicyCategoryListModel::TitleRole), QVariant("streaming"));
        QCOMPARE(rows->data(rows->index(1), PolicyCategoryListModel::EffectiveActionKindRole),
                 QVariant(int(PolicyAction::Bypass)));
    }

    // Each row gives a status text and whether it must be accepted. Unknown keys and nulls are
    // harmless, but a known key of the wrong type spoils the whole status, even when it sits in a
    // single category.
    void anUnreadableStatusIsTheParseErrorStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("unknown keys everywhere")
            << R"({"active":true,"x":1,"categories":[{"code":"a","y":[]}]})" << true;
        QTest::newRow("nulls count as absent") << R"({"active":null,"bundle_rev":null})" << true;
        QTest::newRow("fractional active rule count") << R"({"active":true,"active_rule_count":3.5})" << false;
        // Counts must be written as integers, so even 3.0 is refused. The revision is looser: a
        // fraction there is cut off, as the full status shows.
        QTest::newRow("whole number written as a float") << R"({"active_rule_count":3.0})" << false;
        QTest::newRow("fractional category rule count")
            << R"({"categories":[{"code":"a","rule_count":1.5}]})" << false;
        QTest::newRow("active as text") << R"({"active":"true"})" << false;
        QTest::newRow("revision as text") << R"({"bundle_rev":"41"})" << false;
        QTest::newRow("categories not a list") << R"({"categories":{}})" << false;
        QTest::newRow("category not an object") << R"({"categories":["ads"]})" << false;
        QTest::newRow("override as text") << R"({"categories":[{"user_override":"yes"}]})" << false;
        QTest::newRow("name as a number") << R"({"categories":[{"name":5}]})" << false;
        QTest::newRow("not JSON") << "simulated failure: KorvexGetPolicyStatus" << false;
        QTest::newRow("empty text of a stopped engine") << "" << false;
        QTest::newRow("a list at the top") << "[]" << false;
    }

    void anUnreadableStatusIsTheParseErrorStatus()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        // A good status is read first, so the checks below prove that a bad one clears what was
        // there: two categories become none and active turns false.
        _engine->answer("getPolicyStatus", fullStatus);
        awaitTask(_policy->refresh());
        _engine->answer("getPolicyStatus", text);
        awaitTask(_policy->refresh());
        QVERIFY(!_policy->loading());
        // An error has to be present exactly when the text is unreadable; the two sides are
        // compared as booleans.
        QCOMPARE(!_policy->lastError().has_value(), readable);
        if (readable)
            return;
        QVERIFY(_policy->lastError()->startsWith("parse: "));
        // Comparing the whole status shows that no part of the damaged text was kept.
        // "parse_error" has no inactive reason of its own and is told as OtherReason.
        QCOMPARE(_policy->status(), (PolicyStatus{false, "parse_error", 0, 0, {}}));
        QCOMPARE(_policy->inactiveReason(), PolicyProvider::OtherReason);
        QCOMPARE(_policy->categories()->count(), 0);
    }

    void anEngineThatCannotAnswerReadsAsUnreadable()
    {
        // Here the call itself fails instead of returning bad text, yet the provider ends in the
        // same parse error state, so screens have one case to handle.
        _engine->fail("getPolicyStatus", "export missing");
        awaitTask(_policy->refresh());
        QCOMPARE(_policy->reason(), QString("parse_error"));
        QVERIFY(_policy->lastError()->startsWith("parse: "));
    }

    void theInactiveReasonsAreTold_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<PolicyProvider::InactiveReason>("told");
        // Only these two texts have a reason of their own; an empty text and one the provider does
        // not know both become OtherReason.
        QTest::newRow("not started") << "not_started" << PolicyProvider::NotStarted;
        QTest::newRow("no url") << "no_url" << PolicyProvider::NoUrl;
        QTest::newRow("empty") << "" << PolicyProvider::OtherReason;
        QTest::newRow("the engine's own") << "disabled" << PolicyProvider::OtherReason;
    }

    void theInactiveReasonsAreTold()
    {
        QFETCH(QString, reason);
        QFETCH(PolicyProvider::InactiveReason, told);
        _engine->answer("getPolicyStatus", QString(R"({"active":false,"reason":"%1"})").arg(reason));
        awaitTask(_policy->refresh());
        QCOMPARE(_policy->reason(), reason);
        QCOMPARE(_policy->inactiveReason(), told);
    }

    void aForcedRefreshAsksTheEngineOffTheUiThreadAndShowsLoading()
    {
        _engine->answer("getPolicyStatus", R"({"active":true})");
        // The engine may answer before the refresh is awaited, so loading is
        // read as each notification arrives rather than right after the call.
        QList<bool> loading;
        // Declared after the list its connection writes to, so it is destroyed first and the
        // connection ends while the list still exists.
        QObject listening;
        connect(_policy.get(), &PolicyProvider::loadingChanged, &listening,
                [&] { loading.append(_policy->loading()); });
        awaitTask(_policy->refresh(true));
        // Exactly one change to true and one back to false: the forced request and the status read
        // after it count as a single loading period.
        QCOMPARE(loading, QList<bool>({true, false}));
        QCOMPARE(_engine->callCount("refreshPolicy"), 1);
        // The fake engine records the thread of each call, which must differ from the one running
        // the test, so a slow engine does not hold up the interface.
        QVERIFY(_engine->lastCall("refreshPolicy")->thread != std::this_thread::get_id());
        QVERIFY(_policy->active());

        // Whatever the refresh request answers, the status is read.
        _engine->fail("refreshPolicy", "offline");
        awaitTask(_policy->refresh(true));
        QVERIFY(_policy->active());
        // An unforced refresh only reads the status. The two forced ones account for the count of
        // 2 below.
        awaitTask(_policy->refresh());
        QCOMPARE(_engine->callCount("refreshPolicy"), 2);
    }

    void aRefreshThatBringsTheSameCategoriesKeepsTheRows()
    {
        _engine->answer("getPolicyStatus", fullStatus);
        awaitTask(_policy->refresh());
        // The spies start after the first refresh, so filling the empty model is not counted.
        QSignalSpy reset(_policy->categories(), &QAbstractItemModel::modelReset);
        QSignalSpy rowChanged(_policy->categories(), &QAbstractItemModel::dataChanged);
        QSignalSpy status(_policy.get(), &PolicyProvider::statusChanged);
        awaitTask(_policy->refresh());
        // The same answer again leaves the status equal to the old one, and nothing is announced.
        QCOMPARE(status.size(), 0);
        // Taking the override out of the first category alters that row alone: its override goes
        // from false to absent. One row change and no reset is expected, which lets a view keep
        // its place. The text replaced must match the constant's spacing exactly, or the answer
        // would stay the same.
        _engine->answer("getPolicyStatus", QString(fullStatus).replace("\"user_override\": false,", ""));
        awaitTask(_policy->refresh());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(rowChanged.size(), 1);
        QCOMPARE(status.size(), 1);
    }

    // ---- Polling ----

    void creationPollsEveryTenSecondsAndTheRulesScreenEveryFive()
    {
        _policy->start();
        QCOMPARE(_policy->pollInterval(), std::optional(std::chrono::milliseconds(10s)));
        // No stop is needed in between: the new interval replaces the running one. Stopping
        // afterwards does not return to ten seconds but ends polling altogether.
        _policy->startPolling();
        QCOMPARE(_policy->pollInterval(), std::optional(std::chrono::milliseconds(5s)));
        _policy->stopPolling();
        QVERIFY(!_policy->pollInterval());
        // No event loop has run and no call fetches right away, so the engine has not been asked
        // yet.
        QCOMPARE(_engine->callCount("getPolicyStatus"), 0);
    }

    void eachTickRefreshesTheStatusOneIntervalAfterTheStart()
    {
        // The provider from init is replaced by one with intervals in milliseconds, since waiting
        // for the usual ten and five seconds would make the test slow.
        _policy = std::make_unique<PolicyProvider>(*_bridge, *_prefs,
                                                   PolicyProvider::Timing{40ms, 20ms});
        _engine->answer("getPolicyStatus", R"({"active":true,"bundle_rev":1})");
        _policy->start();
        // Starting does not fetch at once; the first read comes with the first tick.
        QCOMPARE(_engine->callCount("getPolicyStatus"), 0);
        QTRY_VERIFY(_policy->active());
        _engine->answer("getPolicyStatus", R"({"active":true,"bundle_rev":2})");
        // A second answer is picked up without another start, so the timer repeats instead of
        // firing once.
        QTRY_COMPARE(_policy->bundleRevision(), 2);

        // The rules screen's faster polling replaces the timer; closing it
        // leaves none.
        _policy->startPolling();
        // The count is taken after the switch, and two more calls are waited for, because a single
        // one would not show that the faster timer repeats.
        const int before = _engine->callCount("getPolicyStatus");
        QTRY_VERIFY(_engine->callCount("getPolicyStatus") >= before + 2);
        _policy->stopPolling();
        QVERIFY(!_policy->pollInterval());
    }

    // ---- Categories ----

    void aCategorySwitchRefreshesOnceOnSuccessOnly_data()
    {
        // The rows cover both ways of changing a category. The engine signals success with an
        // empty text; any other text is the error, passed on unchanged.
        QTest::addColumn<bool>("clearing");
        QTest::addColumn<QString>("engineAnswer"); // "!" + text: the call raises
        QTest::addColumn<QString>("error");
        QTest::newRow("switch accepted") << false << "" << "";
        QTest::newRow("switch refused") << false << "unknown category: x" << "unknown category: x";
        QTest::newRow("switch unreachable") << false << "!export missing" << "export missing";
        QTest::newRow("clear accepted") << true << "" << "";
        QTest::newRow("clear refused") << true << "unknown category: x" << "unknown category: x";
    }

    void aCategorySwitchRefreshesOnceOnSuccessOnly()
    {
        QFETCH(bool, clearing);
        QFETCH(QString, engineAnswer);
        QFETCH(QString, error);
        // Both calls share the checks below, so the name chosen here decides which engine function
        // is prepared and later inspected.
        const char *exportName = clearing ? "clearPolicyCategoryOverride" : "setPolicyCategoryEnabled";
        if (engineAnswer.startsWith('!'))
            _engine->fail(exportName, engineAnswer.mid(1));
        else
            _engine->answer(exportName, engineAnswer);
        _engine->answer("getPolicyStatus", fullStatus);

        const std::optional<QString> result = clearing
                                                  ? awaitTask(_policy->clearCategoryOverride("ads"))
                                                  : awaitTask(_policy->setCategoryEnabled("ads", false));
        // Success comes back as no value and is turned into an empty text to match the column.
        QCOMPARE(result.value_or(QString()), error);
        // An accepted switch reads the status once, so the screen shows the engine's view; a
        // refused or failed one changed nothing and must not fetch.
        QCOMPARE(_engine->callCount("getPolicyStatus"), error.isEmpty() ? 1 : 0);
        QCOMPARE(_engine->lastCall(exportName)->args.first(), QString("ads"));
        // Arguments are recorded as text, so the switch value is compared as "false". Clearing has
        // no such value to check.
        if (!clearing)
            QCOMPARE(_engine->lastCall(exportName)->args.at(1), QString("false"));
    }

    // ---- What screens show ----

    void categoryIconsFollowTheContainmentOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        QTest::newRow("ai before ad") << "email-ai" << "chip";
        QTest::newRow("any letter case") << "AI_Tools" << "chip";
        QTest::newRow("agent") << "agents" << "chip";
        // The code is searched for fragments, not whole words: "adult-content" gets the block icon
        // because it contains "ad".
        QTest::newRow("ad anywhere") << "adult-content" << "block";
        QTest::newRow("tracking") << "trackers" << "block";
        QTest::newRow("media") << "social-media" << "play";
        QTest::newRow("banking") << "banking" << "shield";
        QTest::newRow("sensitive") << "sensitive" << "shield";
        QTest::newRow("otherwise") << "gaming" << "tune";
    }

    void categoryIconsFollowTheContainmentOrder()
    {
        QFETCH(QString, code);
        QFETCH(QString, icon);
        QCOMPARE(CategoryIcon::forCode(code), icon);
    }

    void theRuleCounterAddsThePersonalRules()
    {
        _engine->answer("getPolicyStatus", R"({"active":true,"active_rule_count":120})");
        awaitTask(_policy->refresh());
        // The spy is set up after the refresh, so only the three adds are counted and the engine's
        // 120 rules are not.
        QSignalSpy counter(_policy.get(), &PolicyProvider::rulesInForceChanged);
        for (const char *domain : {"a.example", "b.example", "c.example"})
            QVERIFY(!awaitTask(_policy->addPersonalRule(domain, "bypass")));
        // 120 from the engine plus 3 personal rules; the sum is announced after each add without a
        // new status being fetched.
        QCOMPARE(_policy->rulesInForce(), 123);
        QCOMPARE(counter.size(), 3);
    }

private:
    // Declared in the order they depend on each other, so the implicit destruction, which runs
    // backwards, also removes a user before what it uses.
    std::unique_ptr<FakeEngine> _engine;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<PolicyProvider> _policy;
    std::unique_ptr<QAbstractItemModelTester> _categoryTester;
};

KORVEX_TEST_GUILESS_MAIN(PolicyProviderTest)
#include "test_policy_provider.moc"
