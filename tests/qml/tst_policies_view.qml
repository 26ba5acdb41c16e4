import QtQuick
import QtTest
import Korvex
import Korvex.Routes
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "PoliciesView"
    when: windowShown
    visible: true
    width: 800
    height: 900

    readonly property string status: JSON.stringify({
        active: true, active_rule_count: 12, bundle_rev: 3,
        categories: [
            { code: "ads", name: "Ads", description: "Trackers and ads", default_action: "block",
              server_enabled: true, user_override: false, rule_count: 8 },
            { code: "streaming", name: "Streaming", description: "", default_action: "bypass",
              server_enabled: true, rule_count: 4 },
            { code: "ai-tools", name: "AI tools", description: "Assistants", server_enabled: false,
              action_override: "tunnel", rule_count: 0 }
        ] })

    Component {
        id: policiesView
        PoliciesView {
            width: 760
            height: 860
        }
    }

    function show(engineStatus) {
        Rig.answerEngine("getPolicyStatus", engineStatus)
        const view = createTemporaryObject(policiesView, testCase)
        // The view refreshes once, right after it is first shown.
        tryVerify(() => PolicyProvider.categories.count === (engineStatus.length > 0 ? 3 : 0)
                        && !PolicyProvider.loading)
        waitForRendering(view)
        return view
    }

    function cleanup() {
        for (const domain of SplitTunnelProvider.excludedDomains)
            SplitTunnelProvider.removeExcludedDomain(domain)
        Rig.answerEngine("setPolicyCategoryEnabled", "")
        Rig.answerEngine("getPolicyStatus", "")
        PolicyProvider.refreshInBackground(false)
        tryCompare(PolicyProvider, "loading", false)
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
    }

    function test_emptyStateUntilTheFirstDirectDomain() {
        const view = show("")
        verify(Find.named(view, "policiesEmpty").visible)
        SplitTunnelProvider.addExcludedDomain("video.example")
        tryCompare(Find.named(view, "policiesEmpty"), "visible", false)
        const row = Find.named(view, "directRow_video.example")
        verify(row)
        compare(Find.named(row, "policyRowSubtitle").text, "bypasses VPN")
        compare(Find.named(row, "verdictChip").label, "direct")
    }

    function test_categoryRowsShowTheEffectiveStateAndAction() {
        const view = show(status)
        verify(!Find.named(view, "policiesEmpty").visible)
        compare(Find.named(view, "policyRow_ads").caption, "Ads")
        compare(Find.named(view, "categorySwitch_ads").Accessible.name, "Ads")
        // The override beats the service's choice.
        compare(Find.named(view, "categorySwitch_ads").checked, false)
        compare(Find.named(view, "categorySwitch_streaming").checked, true)
        compare(Find.named(Find.named(view, "policyRow_ads"), "verdictChip").label, "block")
        compare(Find.named(Find.named(view, "policyRow_ai-tools"), "verdictChip").label, "VPN")
        compare(Find.named(view, "policyRow_ai-tools").iconName, "chip")
        compare(Find.named(Find.named(view, "policyRow_streaming"), "policyRowSubtitle").visible, false)
        compare(Find.named(view, "policyRow_streaming").iconName, "play")
    }

    function test_theSwitchFollowsTheEngineNotTheClick_data() {
        const off = status.replace('"server_enabled":true,"rule_count":4',
                                   '"server_enabled":true,"user_override":false,"rule_count":4')
        return [
            { tag: "accepted", answer: "", engineAfter: off, refreshes: 1, after: false },
            { tag: "accepted but not taken", answer: "", engineAfter: status, refreshes: 1, after: true },
            { tag: "refused", answer: "unknown category: streaming", engineAfter: off, refreshes: 0, after: true }
        ]
    }

    function test_theSwitchFollowsTheEngineNotTheClick(data) {
        const view = show(status)
        const toggle = Find.named(view, "categorySwitch_streaming")
        compare(toggle.checked, true)
        Rig.answerEngine("setPolicyCategoryEnabled", data.answer)
        Rig.answerEngine("getPolicyStatus", data.engineAfter)
        const before = Rig.engineCallCount("getPolicyStatus")
        mouseClick(toggle)
        compare(Rig.lastEngineArgs("setPolicyCategoryEnabled"), ["streaming", "false"])
        tryCompare(PolicyProvider, "loading", false)
        compare(Rig.engineCallCount("getPolicyStatus") - before, data.refreshes)
        compare(toggle.checked, data.after)
        // The view itself tells nothing of a refusal.
        compare(view.messages.showing, false)
    }

    function test_aNewDirectDomainIsCheckedTrimmedAndTakesEffectAtTheNextConnect() {
        const view = show("")
        mouseClick(Find.named(view, "policiesAddRule"))
        const dialog = view.domainDialog
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Direct domain")
        const field = Find.named(dialog.contentItem, "directDomainField")
        field.text = "https://video.example/watch"
        mouseClick(Find.named(dialog.footer, "directDomainSave"))
        verify(dialog.visible, "a text that is not a domain keeps the dialog open")
        verify(field.errorText.length > 0)
        compare(SplitTunnelProvider.excludedDomains, [])
        field.text = "  video.example  "
        mouseClick(Find.named(dialog.footer, "directDomainSave"))
        tryCompare(dialog, "visible", false)
        compare(SplitTunnelProvider.excludedDomains, ["video.example"])
        compare(TunnelProvider.stateName, "disconnected")
        compare(view.messages.showing, false)
    }

    function test_editingOntoAListedDomainLeavesOneCopy() {
        SplitTunnelProvider.addExcludedDomain("a.example")
        SplitTunnelProvider.addExcludedDomain("b.example")
        const view = show("")
        mouseClick(Find.named(Find.named(view, "directRow_a.example"), "editDomain"))
        const dialog = view.domainDialog
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Edit domain")
        const field = Find.named(dialog.contentItem, "directDomainField")
        compare(field.text, "a.example")
        field.text = "b.example"
        field.input.accepted()
        tryCompare(dialog, "visible", false)
        compare(SplitTunnelProvider.excludedDomains, ["b.example"])
    }

    function test_removingWhileConnectedReconnectsOnceToApply() {
        Rig.addServer("h1.example:443")
        SplitTunnelProvider.addExcludedDomain("video.example")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        const view = show("")
        Rig.clearEvents()
        mouseClick(Find.named(Find.named(view, "directRow_video.example"), "removeDomain"))
        compare(view.messages.text, "Reconnecting to apply…")
        tryCompare(view.messages, "showing", true)
        tryVerify(() => Rig.events().length >= 4)
        compare(Rig.events(), ["tunnel disconnecting", "tunnel disconnected", "tunnel connecting", "tunnel connected"])
        compare(SplitTunnelProvider.excludedDomains, [])
    }
}
