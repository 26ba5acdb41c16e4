import QtQuick
import QtTest
import Korvex
import Korvex.App
import KorvexTest
import "find.js" as Find

// The setup assistant pushed on a page stack as the main screen does: its
// navigation rules, and what Done applies (and nothing before Done).
TestCase {
    id: testCase
    name: "SetupWizard"
    when: windowShown
    visible: true
    width: 800
    height: 760

    Component {
        id: stackComponent
        PageStack { width: 800; height: 760 }
    }

    Component {
        id: mainScreen
        MainScreen { width: 800; height: 760 }
    }

    // The settings every test starts from.
    function init() {
        Rig.removeStored("setup_wizard_seen")
        TunnelProvider.setSystemKillSwitch(false)
        TunnelProvider.setDisableIPv6(false)
        TunnelProvider.setKillSwitch(false)
        TunnelProvider.setDnsUpstream("8.8.8.8:53")
        TunnelProvider.setAutoConnect(false)
        Rig.answerEngine("installAutostart", "")
        if (TunnelProvider.autostart)
            TunnelProvider.setAutostart(false)
        tryCompare(TunnelProvider, "autostart", false)
    }

    function settings() {
        return {
            systemKillSwitch: TunnelProvider.systemKillSwitch, disableIPv6: TunnelProvider.disableIPv6,
            killSwitch: TunnelProvider.killSwitch, autostart: TunnelProvider.autostart,
            dnsUpstream: TunnelProvider.dnsUpstream, autoConnect: TunnelProvider.autoConnect
        }
    }

    // The stack the last open() pushed the wizard on.
    property var openedOn: null

    function open() {
        const stack = createTemporaryObject(stackComponent, testCase)
        openedOn = stack
        Navigation.push(Navigation.SetupWizard)
        tryCompare(stack, "busy", false)
        waitForRendering(stack)
        const wizard = stack.currentItem
        compare(wizard.objectName, "setupWizard")
        compare(wizard.currentPage, 0)
        return wizard
    }

    function settle(wizard) {
        tryCompare(wizard, "settled", true)
    }

    function press(wizard, name) {
        settle(wizard)
        mouseClick(Find.named(wizard, name))
        settle(wizard)
    }

    function choose(wizard, key, index) {
        settle(wizard)
        // As a screen reader chooses: the tile's press action.
        Find.named(wizard, "choice_" + key + "_" + index).Accessible.pressAction()
    }

    function finishAndWaitForClose(wizard, stack) {
        press(wizard, "wizardFinish")
        tryCompare(stack, "depth", 0)
    }

    function test_nextNeedsAnAnswerSkipAlwaysAdvances() {
        const wizard = open()
        const next = Find.named(wizard, "wizardNext")
        const back = Find.named(wizard, "wizardBack")
        compare(Find.named(wizard, "wizardStep").text, "Step 1 of 5")
        compare(Find.named(wizard, "wizardProgress").value, 1 / 6)
        verify(!back.visible)
        verify(!next.enabled)
        mouseClick(next)
        compare(wizard.currentPage, 0, "a disabled Next does not advance")

        choose(wizard, "region", 1)
        verify(next.enabled)
        press(wizard, "wizardNext")
        compare(wizard.currentPage, 1)
        compare(Find.named(wizard, "wizardStep").text, "Step 2 of 5")
        verify(back.visible)
        verify(!next.enabled, "the next question is unanswered")

        press(wizard, "wizardSkip")
        compare(wizard.currentPage, 2)
        press(wizard, "wizardBack")
        press(wizard, "wizardBack")
        compare(wizard.currentPage, 0)
        verify(next.enabled, "answers stay while the wizard is open")
        verify(Find.named(wizard, "choice_region_1").selected)
        verify(!Find.named(wizard, "choice_region_0").selected)
    }

    function test_skippingEverythingOnlyRecordsTheVisit() {
        const before = settings()
        const wizard = open()
        const stack = openedOn
        for (let page = 0; page < 5; ++page)
            press(wizard, "wizardSkip")
        compare(wizard.currentPage, 5)
        verify(!Find.named(wizard, "wizardStep").visible)
        verify(!Find.named(wizard, "wizardSkip").visible)
        verify(Find.named(wizard, "wizardSummaryEmpty").visible)
        compare(Rig.stored("setup_wizard_seen"), false)
        finishAndWaitForClose(wizard, stack)
        compare(settings(), before)
        verify(Rig.storedBoolean("setup_wizard_seen"))
    }

    function test_finishAppliesTheAnswers_data() {
        return [
            { tag: "restrictive region, all yes", answers: [0, 0, 0, 1, 0],
              after: { systemKillSwitch: true, disableIPv6: true, killSwitch: true, autostart: true,
                       dnsUpstream: "9.9.9.9:53", autoConnect: true } },
            { tag: "anywhere else leaves IPv6 as it was", answers: [1, 1, 1, 3, 1],
              before: { systemKillSwitch: true },
              after: { systemKillSwitch: false, disableIPv6: false, killSwitch: false, autostart: false,
                       dnsUpstream: "8.8.8.8:53", autoConnect: false } },
            { tag: "only DNS answered", answers: [null, null, null, 2, null],
              after: { systemKillSwitch: false, disableIPv6: false, killSwitch: false, autostart: false,
                       dnsUpstream: "94.140.14.14:53", autoConnect: false } }
        ]
    }

    function test_finishAppliesTheAnswers(data) {
        if (data.before && data.before.systemKillSwitch)
            TunnelProvider.setSystemKillSwitch(true)
        const wizard = open()
        const stack = openedOn
        const keys = ["region", "publicWifi", "autostart", "dns", "autoConnect"]
        for (let page = 0; page < 5; ++page) {
            if (data.answers[page] === null) {
                press(wizard, "wizardSkip")
                continue
            }
            choose(wizard, keys[page], data.answers[page])
            press(wizard, "wizardNext")
        }
        compare(wizard.currentPage, 5)
        compare(settings().systemKillSwitch, !!(data.before && data.before.systemKillSwitch),
                "nothing applies before Done")
        const answered = keys.filter((k, i) => data.answers[i] !== null)
        for (const key of answered)
            verify(Find.named(wizard, "summaryAnswer_" + key), key)
        finishAndWaitForClose(wizard, stack)
        compare(settings(), data.after)
        verify(Rig.storedBoolean("setup_wizard_seen"))
        compare(Rig.storedBoolean("system_kill_switch"), data.after.systemKillSwitch)
        compare(Rig.storedBoolean("auto_connect"), data.after.autoConnect)
    }

    function test_summaryShowsTheChosenLabels() {
        const wizard = open()
        choose(wizard, "region", 0)
        press(wizard, "wizardNext")
        press(wizard, "wizardSkip")
        press(wizard, "wizardSkip")
        choose(wizard, "dns", 0)
        press(wizard, "wizardNext")
        press(wizard, "wizardSkip")
        compare(wizard.currentPage, 5)
        compare(Find.named(wizard, "summaryAnswer_region").text, "Russia, Iran, China or another restrictive region")
        compare(Find.named(wizard, "summaryAnswer_dns").text, "Cloudflare — fast, no logs")
        verify(!Find.named(wizard, "summaryAnswer_publicWifi").visible, "a skipped question is not listed")
        verify(!Find.named(wizard, "wizardSummaryEmpty").visible)
    }

    function test_closeDiscardsTheAnswers() {
        const before = settings()
        const wizard = open()
        const stack = openedOn
        choose(wizard, "region", 0)
        press(wizard, "wizardNext")
        choose(wizard, "publicWifi", 0)
        mouseClick(Find.named(wizard, "wizardClose"))
        tryCompare(stack, "depth", 0)
        compare(settings(), before)
        compare(Rig.stored("setup_wizard_seen"), false)
        // The next opening starts afresh.
        Navigation.push(Navigation.SetupWizard)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem.currentPage, 0)
        verify(!Find.named(stack.currentItem, "choice_region_0").selected)
    }

    function test_refusedAutostartStillFinishes() {
        Rig.answerEngine("installAutostart", "no autostart here")
        const wizard = open()
        const stack = openedOn
        press(wizard, "wizardSkip")
        press(wizard, "wizardSkip")
        choose(wizard, "autostart", 0)
        press(wizard, "wizardNext")
        choose(wizard, "dns", 2)
        press(wizard, "wizardNext")
        press(wizard, "wizardSkip")
        finishAndWaitForClose(wizard, stack)
        compare(TunnelProvider.autostart, false)
        compare(TunnelProvider.lastError, "no autostart here")
        compare(TunnelProvider.dnsUpstream, "94.140.14.14:53", "the later steps still ran")
    }

    function test_connectHeaderOpensTheWizard() {
        const screen = createTemporaryObject(mainScreen, testCase)
        const button = Find.named(screen, "setupAssistantButton")
        compare(button.Accessible.name, "Setup Assistant")
        button.Accessible.pressAction()
        const stack = Find.named(screen, "pageStack")
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "setupWizard")
        verify(Find.named(screen, "connectScreen"), "the page under it stays")
    }
}
