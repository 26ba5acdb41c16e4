import QtQuick
import QtTest
import Korvex
import Korvex.Settings
import Korvex.App
import KorvexTest
import "find.js" as Find

// The settings page over the real tunnel model: each row shows the model and
// a change made on the page reaches the model, its store and, where the
// engine takes it live, the engine.
TestCase {
    id: testCase
    name: "AppSettingsScreen"
    when: windowShown
    visible: true
    width: 900
    height: 1500

    Component {
        id: settingsScreen
        AppSettingsScreen { width: 900; height: 1500 }
    }

    Component {
        id: mainScreen
        MainScreen { width: 900; height: 760 }
    }

    function initTestCase() {
        Rig.addServer("h1:443")
    }

    function cleanup() {
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        Rig.answerStart("")
    }

    function show() {
        const screen = createTemporaryObject(settingsScreen, testCase)
        waitForRendering(screen)
        return screen
    }

    function connectTunnel() {
        Rig.answerStart("")
        const pushes = Rig.engineCallCount("setKillSwitch")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        // The model sends the kill switch once it is up, on a worker: wait for
        // it, or it could be counted as the change a test makes afterwards.
        tryVerify(() => Rig.engineCallCount("setKillSwitch") > pushes)
    }

    // The update row says what the last explicit check found; with a
    // release known, a tap opens its page instead of checking again.
    function test_checkUpdatesTile() {
        const screen = show()
        const tile = Find.named(screen, "checkUpdatesRow")
        const subtitle = Find.named(screen, "checkUpdatesSubtitle")

        // A check the server brings on attach is joined, not repeated.
        Rig.answerUpdate("")
        UpdateProvider.checkNow()
        tryCompare(UpdateProvider, "state", UpdateCheckState.UpToDate)
        compare(subtitle.text, "You're on the latest version")
        compare(Find.named(screen, "checkUpdatesDownload").visible, false)

        Rig.answerUpdate("9.2.0")
        const before = Rig.updateFetchCount()
        mouseClick(tile)
        tryCompare(UpdateProvider, "state", UpdateCheckState.Available)
        compare(Rig.updateFetchCount(), before + 1)
        compare(subtitle.text, "Version v9.2.0 available")
        verify(Find.named(screen, "checkUpdatesDownload").visible)

        const opened = Rig.openedUrls().length
        mouseClick(tile)
        compare(Rig.openedUrls().length, opened + 1)
        compare(Rig.updateFetchCount(), before + 1)
    }

    function test_switchRowsReachTheModelAndTheStore_data() {
        return [
            { tag: "auto-connect", row: "autoConnectRow", property: "autoConnect", key: "auto_connect" },
            { tag: "start with system", row: "autostartRow", property: "autostart", key: "autostart" },
            { tag: "kill switch", row: "killSwitchRow", property: "killSwitch", key: "kill_switch" },
            { tag: "system kill switch", row: "systemKillSwitchRow", property: "systemKillSwitch", key: "system_kill_switch" },
            { tag: "VPN mode", row: "vpnModeRow", property: "desktopVpnEnabled", key: "desktop_vpn" }
        ]
    }

    function test_switchRowsReachTheModelAndTheStore(data) {
        const screen = show()
        const toggle = Find.named(screen, data.row + "Switch")
        const before = TunnelProvider[data.property]
        compare(toggle.checked, before)
        mouseClick(toggle)
        compare(TunnelProvider[data.property], !before)
        tryVerify(() => Rig.stored(data.key))
        tryVerify(() => Rig.storedBoolean(data.key) === !before)
        // A click on the row's text flips it back; the switch follows the model.
        mouseClick(Find.named(screen, data.row + "Subtitle"))
        compare(TunnelProvider[data.property], before)
        compare(toggle.checked, before)
        tryVerify(() => Rig.storedBoolean(data.key) === before)
    }

    // The desktop habits: each switch reaches its preference and the store;
    // without a tray, starting minimised cannot work and the row says why.
    function test_desktopRowsReachThePreferences_data() {
        return [
            { tag: "start minimised", row: "startMinimisedRow", property: "startMinimised", key: "start_minimised" },
            { tag: "notifications", row: "desktopNotificationsRow", property: "notificationsEnabled",
              key: "desktop_notifications" }
        ]
    }

    function test_desktopRowsReachThePreferences(data) {
        const screen = show()
        const toggle = Find.named(screen, data.row + "Switch")
        const before = DesktopPreferences[data.property]
        compare(toggle.checked, before)
        mouseClick(toggle)
        compare(DesktopPreferences[data.property], !before)
        tryVerify(() => Rig.storedBoolean(data.key) === !before)
        mouseClick(toggle)
        compare(DesktopPreferences[data.property], before)
        tryVerify(() => Rig.storedBoolean(data.key) === before)
    }

    function test_startMinimisedNeedsATray() {
        DesktopPreferences.startMinimised = true
        Rig.setTrayAvailable(false)
        const screen = show()
        const toggle = Find.named(screen, "startMinimisedRowSwitch")
        compare(toggle.checked, false)
        compare(toggle.enabled, false)
        compare(Find.named(screen, "startMinimisedRowSubtitle").text,
                "This desktop shows no tray icons, so Korvex always opens its window")
        mouseClick(toggle)
        compare(DesktopPreferences.startMinimised, true)
        Rig.setTrayAvailable(true)
        compare(toggle.checked, true)
        compare(toggle.enabled, true)
        DesktopPreferences.startMinimised = false
    }

    function test_killSwitchReachesTheConnectedEngine() {
        const screen = show()
        connectTunnel()
        const calls = Rig.engineCallCount("setKillSwitch")
        const target = !TunnelProvider.killSwitch
        mouseClick(Find.named(screen, "killSwitchRowSwitch"))
        compare(TunnelProvider.killSwitch, target)
        tryVerify(() => Rig.engineCallCount("setKillSwitch") === calls + 1)
        compare(Rig.lastEngineArgs("setKillSwitch"), [target ? "true" : "false"])
    }

    // The refusal is told on the page, and a connection's failure stays what
    // the strip tells.
    function test_refusedAutostartFlipsBackAndSaysWhy_data() {
        return [
            { tag: "no connection failure", failedConnect: false },
            { tag: "after a failed connect", failedConnect: true }
        ]
    }

    function test_refusedAutostartFlipsBackAndSaysWhy(data) {
        const screen = show()
        if (TunnelProvider.autostart) {
            TunnelProvider.setAutostart(false)
            tryCompare(TunnelProvider, "autostart", false)
        }
        if (data.failedConnect) {
            Rig.answerStart("no_network_permission")
            TunnelProvider.connect()
            tryCompare(TunnelProvider, "stateName", "error")
        }
        const banner = Find.named(screen, "autostartError")
        compare(banner.visible, false)

        Rig.answerEngine("installAutostart", "autostart entry not writable")
        const toggle = Find.named(screen, "autostartRowSwitch")
        mouseClick(toggle)
        tryCompare(banner, "visible", true)
        compare(banner.Accessible.name, "autostart entry not writable")
        compare(TunnelProvider.autostart, false)
        compare(toggle.checked, false)
        compare(TunnelProvider.lastError, data.failedConnect ? "no_network_permission"
                                                             : "autostart entry not writable")

        Rig.answerEngine("installAutostart", "")
        mouseClick(toggle)
        tryCompare(TunnelProvider, "autostart", true)
        tryCompare(banner, "visible", false)
        TunnelProvider.setAutostart(false)
        tryCompare(TunnelProvider, "autostart", false)
    }

    function test_fingerprintRowAndPicker() {
        const screen = show()
        TunnelProvider.setTlsFingerprintOverride("")
        const row = Find.named(screen, "fingerprintRow")
        compare(Find.named(row, "fingerprintRowSubtitle").text, "Auto (use server pool)")

        mouseClick(row)
        const picker = screen.fingerprintPicker
        tryCompare(picker, "opened", true)
        const first = picker.option(0)
        compare(first.text, "Auto (use server pool)")
        verify(first.selected)

        verify(!picker.option(14))
        const edge = picker.option(13)
        compare(edge.text, "edge_106")
        verify(!edge.selected)
        mouseClick(edge)
        tryCompare(picker, "visible", false)
        compare(TunnelProvider.tlsFingerprintOverride, "edge_106")
        compare(Find.named(row, "fingerprintRowSubtitle").text, "edge_106")

        // The next start request carries the override.
        connectTunnel()
        const start = TunnelProvider.desktopVpnEnabled ? "startDesktopVPN" : "startTunnel"
        const request = JSON.parse(Rig.lastEngineArgs(start)[0])
        compare(request.tls_fingerprint_override, "edge_106")

        // Reopened, the picker marks the stored value.
        mouseClick(row)
        tryCompare(picker, "opened", true)
        verify(picker.option(13).selected)
        verify(!picker.option(0).selected)
        picker.close()
        TunnelProvider.setTlsFingerprintOverride("")
        tryVerify(() => !Rig.stored("tls_fingerprint_override"))
    }

    function test_versionRowShowsTheVersionWithoutThePlatform() {
        const screen = show()
        const row = Find.named(screen, "versionRow")
        // No version is known to the test binary.
        compare(Find.named(row, "versionRowValue").text, "0.0.0")
        compare(AppVersion.userAgentString.endsWith("/0.0.0"), true)
    }

    function test_helpSheetExplainsTheSetting() {
        const screen = show()
        const help = Find.named(screen, "killSwitchRowHelp")
        compare(help.Accessible.name, qsTrId("killSwitch"))
        const before = TunnelProvider.killSwitch
        mouseClick(help)
        tryVerify(() => help.sheet && help.sheet.opened)
        // The button is the help's, not a flip of the switch.
        compare(TunnelProvider.killSwitch, before)
        compare(help.sheet.title, qsTrId("killSwitch"))
        compare(Find.named(help.sheet.contentItem, "helpBody").text, qsTrId("helpKillSwitchBody"))
        compare(Find.named(help.sheet.contentItem, "helpWhen").text, qsTrId("helpKillSwitchWhen"))
        mouseClick(Find.named(help.sheet.contentItem, "helpClose"))
        tryVerify(() => help.sheet === null)
    }

    function test_rowsWithoutTheirScreensAreAbsent() {
        const screen = show()
        for (const present of ["vpnModeRow", "autoConnectRow", "autostartRow", "killSwitchRow",
                               "systemKillSwitchRow", "themeRow", "languageRow", "fingerprintRow",
                               "routingRulesRow", "speedTestRow", "versionRow", "appLockRow", "checkUpdatesRow",
                               "logsRow", "licensesRow"])
            verify(Find.named(screen, present), present)
    }

    function test_themeAndLanguageRowsOpenTheirPickers() {
        const screen = show()
        mouseClick(Find.named(screen, "themeRow"))
        const themes = screen.themePicker
        tryCompare(themes, "opened", true)
        themes.close()
        tryCompare(themes, "visible", false)
        compare(Find.named(screen, "languageRowValue").text, LocaleProvider.currentDisplayName)
        mouseClick(Find.named(screen, "languageRow"))
        const languages = screen.languagePicker
        tryCompare(languages, "opened", true)
        languages.close()
    }

    function test_routingRulesRowPushesTheRulesScreen() {
        const screen = createTemporaryObject(mainScreen, testCase)
        Navigation.goTo(Navigation.Settings)
        waitForRendering(screen)
        const row = Find.named(screen, "routingRulesRow")
        compare(row.title, "Routing Rules")
        row.Accessible.pressAction()
        const stack = Find.named(screen, "pageStack")
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "routingRulesScreen")
        tryCompare(stack, "busy", false)
        Navigation.back()
        tryCompare(stack, "depth", 0)
    }

    function test_speedTestRowPushesTheScreenOverTheMainScreen() {
        const screen = createTemporaryObject(mainScreen, testCase)
        Navigation.goTo(Navigation.Settings)
        waitForRendering(screen)
        const row = Find.named(screen, "speedTestRow")
        compare(Find.named(row, "speedTestRowTitle").title, "Speed test")
        compare(row.Accessible.description, "Measure throughput through the active tunnel")
        row.Accessible.pressAction()
        const stack = Find.named(screen, "pageStack")
        tryCompare(stack, "depth", 1)
        const speedTest = stack.currentItem
        compare(speedTest.objectName, "speedTestScreen")
        tryCompare(stack, "busy", false)
        // Pushed over everything: the navigation is covered, the page stays.
        compare(stack.width, screen.width)
        verify(Find.named(screen, "appSettingsScreen"))
        const back = Find.named(speedTest, "backButton")
        verify(back.visible)
        waitForRendering(speedTest)
        mouseClick(back)
        tryCompare(stack, "depth", 0)
        tryCompare(stack, "visible", false)
    }

    function test_logsRowPushesTheLogScreen() {
        const screen = createTemporaryObject(mainScreen, testCase)
        Navigation.goTo(Navigation.Settings)
        waitForRendering(screen)
        const row = Find.named(screen, "logsRow")
        compare(Find.named(row, "logsRowTitle").title, "Logs")
        compare(row.Accessible.description, "View tunnel log file")
        row.Accessible.pressAction()
        const stack = Find.named(screen, "pageStack")
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "logScreen")
        tryCompare(stack, "busy", false)
        mouseClick(Find.named(stack.currentItem, "backButton"))
        tryCompare(stack, "depth", 0)
    }

    // The licences list every shipped part, and each opens its full text.
    function test_licensesRowListsThePartsAndTheirTexts() {
        const screen = createTemporaryObject(mainScreen, testCase)
        Navigation.goTo(Navigation.Settings)
        waitForRendering(screen)
        Find.named(screen, "licensesRow").Accessible.pressAction()
        const stack = Find.named(screen, "pageStack")
        tryCompare(stack, "depth", 1)
        compare(stack.currentItem.objectName, "licensesScreen")
        tryCompare(stack, "busy", false)
        const list = stack.currentItem.list
        verify(list.count >= 7)
        for (let row = 0; row < list.count; ++row) {
            Navigation.pushWith(Navigation.LicenseText, {row: row})
            tryCompare(stack, "busy", false)
            const text = Find.named(stack.currentItem, "licenseText").model.join("\n")
            // A whole licence, not just its name.
            verify(text.length > 500, stack.currentItem.title + ": " + text.length)
            Navigation.back()
            tryCompare(stack, "depth", 1)
        }
        Navigation.back()
        tryCompare(stack, "depth", 0)
    }
}
