import QtQuick
import QtTest
import Korvex
import Korvex.Routes
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "RoutingRulesScreen"
    when: windowShown
    visible: true
    width: 800
    height: 900

    function category(code, name, ruleCount, extra) {
        return Object.assign({ code: code, name: name, description: "", default_action: "tunnel",
                               server_enabled: true, rule_count: ruleCount }, extra || {})
    }

    function statusWith(categories, extra) {
        return JSON.stringify(Object.assign({ active: true, active_rule_count: 120, bundle_rev: 7,
                                              categories: categories }, extra || {}))
    }

    Component {
        id: rulesScreen
        RoutingRulesScreen {
            width: 760
            height: 860
        }
    }

    function show(engineStatus) {
        Rig.answerEngine("getPolicyStatus", engineStatus)
        const screen = createTemporaryObject(rulesScreen, testCase)
        tryVerify(() => Rig.engineCallCount("getPolicyStatus") > 0 && !PolicyProvider.loading)
        waitForRendering(screen)
        return screen
    }

    function cleanup() {
        for (let i = PolicyProvider.personalRules.count - 1; i >= 0; --i)
            PolicyProvider.removePersonalRuleTask(
                PolicyProvider.personalRules.data(PolicyProvider.personalRules.index(i, 0), Qt.UserRole + 1))
        tryCompare(PolicyProvider.personalRules, "count", 0)
        Rig.answerEngine("setPolicyCategoryEnabled", "")
        Rig.answerEngine("getPolicyStatus", "")
        LocaleProvider.setLocale("en")
    }

    function test_theCounterAddsThePersonalRules() {
        const screen = show(statusWith([category("ads", "Ads", 120)]))
        for (const domain of ["a.example", "b.example", "c.example"])
            PolicyProvider.addPersonalRuleTask(domain, "bypass")
        tryCompare(PolicyProvider.personalRules, "count", 3)
        compare(Find.named(screen, "routingCounterNumber").text, "123")
        compare(Find.named(screen, "routingReasonStrip").visible, false)
        compare(Find.named(screen, "routingErrorStrip").visible, false)
    }

    function test_theReasonStripSaysWhyThePolicyIsInactive_data() {
        return [
            { tag: "not started", status: '{"active":false,"reason":"not_started"}',
              reason: "Tunnel is not running — connect to load the policy bundle.", error: false },
            { tag: "no url", status: '{"active":false,"reason":"no_url"}',
              reason: "This server has no policy URL configured.", error: false },
            { tag: "empty reason", status: '{"active":false,"reason":""}',
              reason: "Policy subscription is inactive.", error: false },
            { tag: "unreadable status", status: '{"active":true,"active_rule_count":3.5}',
              reason: "Policy subscription is inactive.", error: true }
        ]
    }

    function test_theReasonStripSaysWhyThePolicyIsInactive(data) {
        const screen = show(data.status)
        const strip = Find.named(screen, "routingReasonStrip")
        verify(strip.visible)
        compare(strip.text, data.reason)
        const errorStrip = Find.named(screen, "routingErrorStrip")
        compare(errorStrip.visible, data.error)
        if (data.error)
            verify(errorStrip.text.startsWith("parse: "))
        // Still usable: the personal rules take a domain.
        mouseClick(Find.named(screen, "routingPersonalTab"))
        Find.named(screen, "personalDomainField").text = "kept.example"
        mouseClick(Find.named(screen, "personalAdd"))
        tryCompare(PolicyProvider.personalRules, "count", 1)
    }

    function test_ruleCountsFollowEachLanguagesPluralRules_data() {
        return [
            { tag: "English", locale: "en", counts: [1, 0, 21],
              texts: ["1 rule", "0 rules", "21 rules"] },
            { tag: "Russian", locale: "ru", counts: [1, 3, 11, 14, 21, 25],
              texts: ["1 правило", "3 правила", "11 правил", "14 правил", "21 правило", "25 правил"] }
        ]
    }

    function test_ruleCountsFollowEachLanguagesPluralRules(data) {
        LocaleProvider.setLocale(data.locale)
        const screen = show(statusWith(data.counts.map((n, i) => category("c" + i, "C" + i, n))))
        for (let i = 0; i < data.counts.length; ++i)
            tryCompare(Find.named(screen, "ruleCount_c" + i), "text", data.texts[i])
    }

    function test_aCategoryWithoutANameIsTitledByItsCode() {
        const screen = show(statusWith([category("gaming", "", 2)]))
        compare(Find.named(screen, "categoryTitle_gaming").text, "gaming")
    }

    function test_clearOverrideAppearsWithAnOverrideAndResetsIt() {
        const plain = statusWith([category("ads", "Ads", 3, { default_action: "block" })])
        const overridden = statusWith([category("ads", "Ads", 3, { default_action: "block", user_override: false })])
        const screen = show(plain)
        compare(Find.named(screen, "clearOverride_ads").visible, false)
        Rig.answerEngine("getPolicyStatus", overridden)
        mouseClick(Find.named(screen, "ruleSwitch_ads"))
        tryCompare(Find.named(screen, "clearOverride_ads"), "visible", true)
        compare(Find.named(screen, "ruleSwitch_ads").checked, false)
        Rig.answerEngine("getPolicyStatus", plain)
        mouseClick(Find.named(screen, "clearOverride_ads"))
        compare(Rig.lastEngineArgs("clearPolicyCategoryOverride"), ["ads"])
        tryCompare(Find.named(screen, "clearOverride_ads"), "visible", false)
    }

    function test_aRefusedToggleSaysSoAndKeepsTheSwitch() {
        const screen = show(statusWith([category("ads", "Ads", 3)]))
        Rig.answerEngine("setPolicyCategoryEnabled", "engine busy")
        const before = Rig.engineCallCount("getPolicyStatus")
        mouseClick(Find.named(screen, "ruleSwitch_ads"))
        const messages = Find.named(screen, "routingMessages")
        tryCompare(messages, "showing", true)
        compare(messages.text, "Toggle failed: engine busy")
        compare(Find.named(screen, "ruleSwitch_ads").checked, true)
        compare(Rig.engineCallCount("getPolicyStatus"), before)
    }

    function test_aForcedRefreshKeepsTheListWhileItLoads() {
        const screen = show(statusWith([category("ads", "Ads", 3)]))
        Rig.holdEngine("refreshPolicy")
        mouseClick(Find.named(screen, "routingRefresh"))
        tryCompare(PolicyProvider, "loading", true)
        verify(Find.named(screen, "routingCategoryList").visible)
        compare(Find.named(screen, "routingCategoriesSpinner").visible, false)
        compare(Find.named(screen, "routingRefresh").enabled, false)
        Rig.releaseEngine("refreshPolicy")
        tryCompare(PolicyProvider, "loading", false)
        verify(Find.named(screen, "routingCategoryList").visible)
    }

    function test_noCategoriesSaysHowToGetThem() {
        const screen = show(statusWith([], { active: false, reason: "not_started", active_rule_count: 0 }))
        verify(Find.named(screen, "routingNoCategories").visible)
        compare(Find.named(screen, "routingCategoriesSpinner").visible, false)
    }

    function test_addingAPersonalRule_data() {
        return [
            { tag: "added", typed: "  News.Example ", message: "", kept: "" },
            { tag: "duplicate", typed: "listed.example", message: "Domain already in the list", kept: "listed.example" },
            { tag: "empty", typed: "", message: "Enter a domain", kept: "" },
            { tag: "address", typed: "https://x.example/a",
              message: "Enter a domain name only, like example.com: no spaces, “https://”, port or path.",
              kept: "https://x.example/a" }
        ]
    }

    function test_addingAPersonalRule(data) {
        const screen = show(statusWith([]))
        PolicyProvider.addPersonalRuleTask("listed.example", "tunnel")
        tryCompare(PolicyProvider.personalRules, "count", 1)
        mouseClick(Find.named(screen, "routingPersonalTab"))
        const field = Find.named(screen, "personalDomainField")
        field.text = data.typed
        const box = Find.named(screen, "personalActionBox")
        box.currentIndex = 2
        box.activated(2)
        field.accepted()
        const messages = Find.named(screen, "routingMessages")
        if (data.message.length > 0) {
            tryCompare(messages, "showing", true)
            compare(messages.text, data.message)
            compare(PolicyProvider.personalRules.count, 1)
        } else {
            tryCompare(PolicyProvider.personalRules, "count", 2)
            const rules = PolicyProvider.personalRules
            compare(rules.data(rules.index(1, 0), Qt.UserRole + 1), "news.example")
            compare(rules.data(rules.index(1, 0), Qt.UserRole + 2), "block")
        }
        compare(field.text, data.kept)
    }

    function test_theScreenPollsFasterWhileOpenAndEndsPollingWhenClosed() {
        const screen = show(statusWith([]))
        compare(Rig.policyPollSeconds(), 5)
        screen.destroy()
        tryVerify(() => Rig.policyPollSeconds() === 0)
    }
}
