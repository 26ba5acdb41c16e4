import QtQuick
import QtTest
import Korvex
import Korvex.Connect
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "ConnectScreen"
    when: windowShown
    visible: true
    width: 900
    height: 760

    Component {
        id: connectScreen
        ConnectScreen {
            width: 860
            height: 760
        }
    }

    Component {
        id: trustCard
        TrustCard {
            width: 360
            host: "h1.example"
            transport: "tcp"
            countryCode: ""
            cityName: ""
            trafficLog: false
            latency: undefined
        }
    }

    SignalSpy {
        id: routesSpy
        target: Navigation
        signalName: "pageChanged"
    }

    function cleanup() {
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        LocaleProvider.setLocale("en")
    }

    // Runs first (alphabetical order is not relied on: the server is added
    // by the tests that need one).
    function test_a_withoutSelectionThePowerButtonOpensRoutes() {
        compare(TunnelProvider.hasSelection, false)
        const page = createTemporaryObject(connectScreen, testCase)
        routesSpy.clear()
        compare(Find.named(page, "trustCard").visible, false)
        compare(Find.named(page, "locationChipLabel").text, "Choose location")
        mouseClick(Find.named(page, "powerButton"))
        compare(routesSpy.count, 1)
        compare(Navigation.page, Navigation.Routes)
        compare(TunnelProvider.stateName, "disconnected")
        Navigation.goTo(Navigation.Connect)
        routesSpy.clear()
        mouseClick(Find.named(page, "locationChip"))
        compare(routesSpy.count, 1)
        compare(Navigation.page, Navigation.Routes)
        Navigation.reset()
    }

    function test_b_statesOfThePowerButton() {
        Rig.addServer("h1.example:443")
        const page = createTemporaryObject(connectScreen, testCase)
        const button = Find.named(page, "powerButton")
        const status = Find.named(page, "statusLabel")
        const spinner = Find.named(page, "powerSpinner")
        compare(status.text, qsTrId("notConnected"))
        compare(spinner.running, false, "nothing spins while idle")
        compare(Find.named(page, "uptimeText").text, "--:--:--")
        compare(Find.named(page, "trafficText").text, "↑ —     ↓ —")
        compare(Find.named(page, "uptimeTicker").running, false)

        Rig.holdStart()
        mouseClick(button)
        tryCompare(TunnelProvider, "stateName", "connecting")
        compare(status.text, qsTrId("connecting"))
        compare(spinner.running, true)
        compare(Qt.colorEqual(button.stateColor, "#FFC107"), true)

        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
        compare(status.text, qsTrId("connected"))
        compare(spinner.running, false, "nothing spins while connected")
        compare(Qt.colorEqual(button.stateColor, "#00E676"), true)
        compare(Find.named(page, "uptimeTicker").running, true)
        verify(/^\d\d+:\d\d:\d\d$/.test(Find.named(page, "uptimeText").text))

        mouseClick(button)
        tryCompare(TunnelProvider, "stateName", "disconnected")
        compare(Find.named(page, "uptimeTicker").running, false)
        compare(Find.named(page, "uptimeText").text, "--:--:--")
    }

    // Connected from the tray while the window is hidden: the spinner waits
    // for the window, as a hidden window renders nothing and an indicator
    // started there would keep the animation timer ticking.
    // (After the power button's states, which add the server it connects to.)
    function test_b_thenNoSpinnerInAHiddenWindow() {
        const hidden = createTemporaryObject(hiddenWindow, testCase)
        const spinner = Find.named(hidden.contentItem, "powerSpinner")
        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        compare(spinner.running, false)
        hidden.show()
        tryCompare(spinner, "running", true)
        hidden.hide()
        tryCompare(spinner, "running", false)
        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
        TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
    }

    Component {
        id: hiddenWindow
        Window {
            width: 860
            height: 760
            visible: false
            ConnectScreen { anchors.fill: parent }
        }
    }

    function test_c_tapWhileConnectingStopsTheAttempt() {
        const page = createTemporaryObject(connectScreen, testCase)
        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        mouseClick(Find.named(page, "powerButton"))
        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "disconnected")
    }

    function test_d_errorShowsInTheErrorColour() {
        const page = createTemporaryObject(connectScreen, testCase)
        Rig.answerStart("boom")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "error")
        compare(Find.named(page, "statusLabel").text, qsTrId("error"))
        compare(Qt.colorEqual(Find.named(page, "powerButton").stateColor, KorvexTheme.error), true)
        Rig.answerStart("")
    }

    function test_e_selectedServerOnTheCardAndChip() {
        const page = createTemporaryObject(connectScreen, testCase)
        verify(Find.named(page, "trustCard").visible)
        compare(Find.named(page, "trustExitValue").text, "h1.example")
        compare(Find.named(page, "trustProtocolValue").text.endsWith(" · adaptive"), true)
        compare(Find.named(page, "trustCity").visible, false)
        // Without a catalog place the chip names the server by its SNI.
        compare(Find.named(page, "locationChipLabel").text, "Auto · sni.h1.example")
    }

    // The page follows the selection wherever it goes, back included.
    function test_f_selectionMovingAwayAndBack() {
        Rig.addServer("h2.example:443")
        const page = createTemporaryObject(connectScreen, testCase)
        const auto = qsTrId("locationAuto")
        for (const [index, host] of [[1, "h2.example"], [0, "h1.example"], [1, "h2.example"], [0, "h1.example"]]) {
            TunnelProvider.selectConfig(index)
            compare(Find.named(page, "trustExitValue").text, host)
            compare(Find.named(page, "locationChipLabel").text, auto + " · sni." + host)
        }
    }

    // A newer release shows under the header; the strip opens the download
    // page, and "Later" puts this release off but not the next one.
    function test_updateBanner() {
        Rig.answerUpdate("9.0.0")
        UpdateProvider.checkNow()
        tryCompare(UpdateProvider, "bannerShown", true)
        const page = createTemporaryObject(connectScreen, testCase)
        const banner = Find.named(page, "updateBanner")
        verify(banner.visible)
        compare(Find.named(page, "updateBannerTitle").text, "Version v9.0.0 available")
        compare(Find.named(page, "updateBannerSubtitle").text, "Tap to download the update")

        const opened = Rig.openedUrls().length
        mouseClick(Find.named(page, "updateBannerSubtitle"))
        compare(Rig.openedUrls().length, opened + 1)
        verify(Rig.openedUrls()[opened].endsWith("/en/download"))

        mouseClick(Find.named(page, "updateLater"))
        compare(UpdateProvider.bannerShown, false)
        compare(banner.visible, false)

        Rig.answerUpdate("9.0.1", "https://korvex.example/releases/9.0.1")
        UpdateProvider.checkNow()
        tryCompare(Find.named(page, "updateBannerTitle"), "text", "Version v9.0.1 available")
        verify(banner.visible)
        mouseClick(Find.named(page, "updateBannerTitle"))
        compare(Rig.openedUrls()[Rig.openedUrls().length - 1], "https://korvex.example/releases/9.0.1")
    }

    function test_pingColours_data() {
        return [
            { tag: "unknown", latency: undefined, text: "…", colour: KorvexTheme.textOnSurfaceVariant },
            { tag: "199 is green", latency: 199, text: "199 ms", colour: "#00E676" },
            { tag: "200 is amber", latency: 200, text: "200 ms", colour: "#FFC107" },
            { tag: "failed probe", latency: -1, text: "---", colour: KorvexTheme.error },
            { tag: "zero", latency: 0, text: "---", colour: KorvexTheme.error }
        ]
    }

    function test_pingColours(data) {
        const card = createTemporaryObject(trustCard, testCase, { latency: data.latency })
        const value = Find.named(card, "trustPingValue")
        compare(value.text, data.text)
        verify(Qt.colorEqual(value.color, data.colour), value.color + " vs " + data.colour)
    }

    // Kazakh and Russian captions are longer than English ones: every
    // caption is shown whole, and the values line up in one column.
    function test_captionsFitInEachLanguage_data() {
        return ["en", "ru", "zh", "fa", "kk"].map(language => ({ tag: language, language: language }))
    }

    function test_captionsFitInEachLanguage(data) {
        LocaleProvider.setLocale(data.language)
        const card = Find.named(createTemporaryObject(connectScreen, testCase, { width: 420 }), "trustCard")
        verify(card.visible)
        const rows = ["trustExit", "trustCity", "trustProtocol", "trustPing", "trustLogs"]
        const valueX = Find.named(card, "trustExitValue").x
        for (const name of rows) {
            if (!Find.named(card, name).visible)
                continue
            const caption = Find.named(card, name + "Label")
            tryVerify(() => caption.width >= caption.implicitWidth, 1000,
                      name + ": " + caption.width + " < " + caption.implicitWidth)
            compare(Find.named(card, name + "Value").x, valueX, name)
        }
    }

    function test_placeOnTheCard() {
        const card = createTemporaryObject(trustCard, testCase, {
            countryCode: "DE", cityName: "Berlin", trafficLog: true })
        compare(Find.named(card, "trustExitValue").text, "DE · h1.example")
        compare(Find.named(card, "trustCityValue").text, "Berlin")
        verify(Find.named(card, "trustCity").visible)
        verify(Qt.colorEqual(Find.named(card, "trustLogsValue").color, KorvexTheme.error))
    }
}
