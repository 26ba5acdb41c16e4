import QtQuick
import QtTest
import Korvex
import Korvex.App
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "MainScreen"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: mainScreen
        MainScreen {}
    }

    function showOnSettings(width) {
        const screen = createTemporaryObject(mainScreen, testCase, { width: width || 1000, height: 700 })
        verify(screen)
        Navigation.goTo(Navigation.Settings)
        return screen
    }

    // Brings the tunnel back to rest between tests.
    function cleanup() {
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        Rig.answerStart("")
        if (TunnelProvider.killSwitch)
            TunnelProvider.setKillSwitch(false)
        tryCompare(TunnelProvider, "killSwitch", false)
        LocaleProvider.setLocale("en")
    }

    function initTestCase() {
        Rig.addServer("h1:443")
        compare(TunnelProvider.activeLabel, "h1")
    }

    function test_layoutSwitchesAtTheBreakpoint_data() {
        return [
            { tag: "719 gives the bottom bar", width: 719, wide: false },
            { tag: "720 gives the rail", width: 720, wide: true },
            { tag: "wide window", width: 1280, wide: true },
            { tag: "narrow window", width: 400, wide: false }
        ]
    }

    function test_layoutSwitchesAtTheBreakpoint(data) {
        const screen = createTemporaryObject(mainScreen, testCase, { width: data.width, height: 700 })
        const rail = Find.named(screen, "navigationRail")
        const bar = Find.named(screen, "navigationBar")
        compare(rail.visible, data.wide)
        compare(bar.visible, !data.wide)
        const area = Find.named(screen, "pageArea")
        if (data.wide) {
            verify(rail.width >= 196)
            verify(area.x >= rail.width)
            compare(area.height, screen.height)
        } else {
            compare(area.x, 0)
            compare(area.height + bar.height, screen.height)
        }
    }

    // Screens stack in the order pushed and go back one at a time; a main
    // screen that goes (a sign-out) leaves the next one on the connect page
    // with nothing pushed.
    function test_navigationStacksScreensAndStartsAfresh() {
        let screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        const stack = Find.named(screen, "pageStack")
        Navigation.back()
        compare(stack.depth, 0, "back with nothing pushed does nothing")
        Navigation.goTo(Navigation.Settings)
        Navigation.push(Navigation.SpeedTest)
        Navigation.push(Navigation.SetupWizard)
        tryCompare(stack, "busy", false)
        compare(stack.depth, 2)
        compare(Navigation.currentScreen, Navigation.SetupWizard)
        compare(stack.currentItem.objectName, "setupWizard")
        Navigation.back()
        tryCompare(stack, "busy", false)
        compare(stack.depth, 1)
        compare(Navigation.currentScreen, Navigation.SpeedTest)
        compare(stack.currentItem.objectName, "speedTestScreen")
        verify(Find.named(screen, "appSettingsScreen"), "the page under the screens stays")
        screen.destroy()
        tryVerify(() => Navigation.page === Navigation.Connect && Navigation.depth === 0)
        screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        verify(Find.named(screen, "connectScreen"))
        compare(Find.named(screen, "pageStack").depth, 0)
    }

    function test_onlyTheSelectedPageExists() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        verify(Find.named(screen, "connectScreen"))
        Navigation.goTo(Navigation.Settings)
        verify(Find.named(screen, "appSettingsScreen"))
        compare(Find.named(screen, "connectScreen"), null)
        Navigation.goTo(Navigation.Routes)
        verify(Find.named(screen, "routesScreen"))
        compare(Find.named(screen, "appSettingsScreen"), null)
    }

    function test_statusBarHiddenOnTheConnectPageWhateverTheState() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        const bar = Find.named(screen, "connectionStatusBar")
        compare(bar.visible, false)
        Navigation.goTo(Navigation.Settings)
        compare(bar.visible, true)
        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
    }

    function test_statusBarTextsPerState() {
        const screen = showOnSettings()
        const bar = Find.named(screen, "connectionStatusBar")
        compare(bar.visible, false, "hidden while disconnected")
        compare(bar.height, 0)

        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        compare(bar.visible, true)
        compare(Find.named(bar, "statusText").text, qsTrId("connecting") + " · h1")
        verify(Find.named(bar, "statusCancel").visible)

        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
        compare(bar.visible, false, "hidden while connected")

        TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        compare(bar.visible, false)
    }

    function test_errorTexts_data() {
        return [
            { tag: "permission code", code: "no_network_permission", text: qsTrId("noNetworkPermission") },
            { tag: "cancelled check", code: "biometric_required_canceled", text: qsTrId("biometricRequiredCanceled") },
            { tag: "engine text as it is", code: "dial tcp: refused", text: "dial tcp: refused" }
        ]
    }

    function test_errorTexts(data) {
        const screen = showOnSettings()
        Rig.answerStart(data.code)
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "error")
        const bar = Find.named(screen, "connectionStatusBar")
        verify(bar.visible)
        compare(Find.named(bar, "statusText").text, data.text)
        const retry = Find.named(bar, "statusRetry")
        verify(retry.visible)
        compare(retry.text, qsTrId("retry"))
    }

    function test_retryConnectsAgain() {
        const screen = showOnSettings()
        Rig.answerStart("no_network_permission")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "error")
        Rig.answerStart("")
        mouseClick(Find.named(screen, "statusRetry"))
        tryCompare(TunnelProvider, "stateName", "connected")
    }

    function test_tappingTheBarReturnsToTheConnectPage() {
        const screen = showOnSettings()
        Rig.answerStart("boom")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "error")
        const bar = Find.named(screen, "connectionStatusBar")
        waitForRendering(screen) // the bar has its height once laid out
        mouseClick(bar, 20, bar.height / 2)
        compare(Navigation.page, Navigation.Connect)
        verify(Find.named(screen, "connectScreen"))
        compare(bar.visible, false)
    }

    function test_killSwitchBannerAndItsConfirmation() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        const banner = Find.named(screen, "killSwitchBanner")
        compare(banner.visible, false)
        TunnelProvider.setKillSwitch(true)
        tryCompare(TunnelProvider, "killSwitch", true)
        compare(banner.visible, true, "kill switch on and tunnel down")

        Rig.answerStart("boom")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "error")
        compare(banner.visible, true, "still shown in the error state")

        // The explanation leads to the confirmation; cancelling it keeps the switch.
        waitForRendering(screen)
        mouseClick(Find.named(banner, "killSwitchExplain"))
        const explain = banner.explainDialog
        tryCompare(explain, "opened", true)
        mouseClick(Find.named(explain.footer, "dialogConfirm"))
        const confirm = banner.confirmDialog
        tryCompare(confirm, "opened", true)
        tryCompare(explain, "visible", false)
        mouseClick(Find.named(confirm.footer, "dialogCancel"))
        // The modal shade takes clicks until the dialog has finished closing.
        tryCompare(confirm, "visible", false)
        compare(TunnelProvider.killSwitch, true)

        mouseClick(Find.named(banner, "killSwitchDisableTemporarily"))
        tryCompare(confirm, "opened", true)
        mouseClick(Find.named(confirm.footer, "dialogConfirm"))
        tryCompare(TunnelProvider, "killSwitch", false)
        compare(banner.visible, false)
    }

    function test_bannerHiddenWhileConnecting() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        TunnelProvider.setKillSwitch(true)
        tryCompare(TunnelProvider, "killSwitch", true)
        const banner = Find.named(screen, "killSwitchBanner")
        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        compare(banner.visible, false)
        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
        compare(banner.visible, false)
    }

    function test_routesLabelInEachLanguage_data() {
        return [
            { tag: "en", language: "en", label: "Routes" },
            { tag: "ru", language: "ru", label: "Маршруты" },
            { tag: "zh", language: "zh", label: "路由" },
            { tag: "fa", language: "fa", label: "مسیرها" },
            { tag: "kk", language: "kk", label: "Бағыттар" }
        ]
    }

    function test_routesLabelInEachLanguage(data) {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        LocaleProvider.setLocale(data.language)
        compare(screen.destinations[1].label, data.label)
        compare(Find.named(screen, "railDestination1").text, data.label)
    }

    function test_locationChipOpensRoutesAtLocations() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        mouseClick(Find.named(screen, "locationChip"))
        compare(Navigation.page, Navigation.Routes)
        verify(Find.named(screen, "locationsView"))
        compare(Find.named(screen, "routesScreen")._segment, 0)
    }

    function test_accountDestination() {
        const screen = createTemporaryObject(mainScreen, testCase, { width: 1000, height: 700 })
        compare(screen.destinations.map(d => d.page), [0, 1, 2, 3])
        compare(screen.destinations[2].label, qsTrId("tabAccount"))
        mouseClick(Find.named(screen, "railDestination2"))
        verify(Find.named(screen, "accountScreen"))
    }
}
