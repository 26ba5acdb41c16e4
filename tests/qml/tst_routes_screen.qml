import QtQuick
import QtTest
import Korvex
import Korvex.Routes
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "RoutesScreen"
    when: windowShown
    visible: true
    width: 900
    height: 900

    // Four countries, 13 servers with hosts and one without; de and us have
    // several servers, sg one, nl one server without a host name.
    readonly property string catalog: JSON.stringify([
        { code: "us", node_count: 4, best_score: 70, cities: [
            { name: "New York", servers: [
                { id: "us-1", host: "10.0.1.1:443", hostname: "nyc-1.example", score: 75 },
                { id: "us-2", host: "10.0.1.2:443", hostname: "nyc-2.example", score: 55 } ] },
            { name: "Dallas", servers: [
                { id: "us-3", host: "10.0.1.3:443", hostname: "dal-1.example", score: 40 },
                { id: "us-4", host: "", hostname: "dal-2.example", score: 40 } ] } ] },
        { code: "de", node_count: 6, best_score: 95, cities: [
            { name: "Frankfurt", servers: [
                { id: "de-1", host: "10.0.2.1:443", hostname: "fra-1.example", score: 95, jurisdiction: "de" },
                { id: "de-2", host: "10.0.2.2:443", hostname: "fra-2.example", score: 81, jurisdiction: "DE" },
                { id: "de-3", host: "10.0.2.3:443", hostname: "fra-3.example", score: 60, jurisdiction: "nl" } ] },
            { name: "Berlin", servers: [
                { id: "de-4", host: "10.0.2.4:443", hostname: "ber-1.example", score: 70 },
                { id: "de-5", host: "10.0.2.5:443", hostname: "ber-2.example", score: 65 },
                { id: "de-6", host: "10.0.2.6:443", hostname: "ber-3.example", score: 50 } ] } ] },
        { code: "sg", node_count: 1, best_score: 60, cities: [
            { name: "Singapore", servers: [
                { id: "sg-1", host: "10.0.3.1:443", hostname: "sin-1.example", score: 60 } ] } ] },
        { code: "nl", node_count: 3, best_score: 80, cities: [
            { name: "Amsterdam", servers: [
                { id: "nl-1", host: "1.2.3.4:443", hostname: "", score: 80 },
                { id: "nl-2", host: "10.0.4.2:443", hostname: "ams-2.example", score: 72 },
                { id: "nl-3", host: "10.0.4.3:443", hostname: "ams-3.example", score: 30 } ] } ] }
    ])
    readonly property var probedHosts: ["10.0.1.1:443", "10.0.1.2:443", "10.0.1.3:443", "10.0.2.1:443",
        "10.0.2.2:443", "10.0.2.3:443", "10.0.2.4:443", "10.0.2.5:443", "10.0.2.6:443", "10.0.3.1:443",
        "1.2.3.4:443", "10.0.4.2:443", "10.0.4.3:443"]

    Component {
        id: routesScreen
        RoutesScreen {
            width: 860
            height: 900
        }
    }

    function profile(plan) {
        const me = { account_id: "acc-1", email: "ann@example.org" }
        if (plan !== undefined)
            me.plan = plan
        return JSON.stringify(me)
    }

    function initTestCase() {
        Rig.addServer("h1:443")
        Rig.answerCatalog(catalog)
        Rig.answerProbes(42)
        verify(Rig.signIn(profile("pro")))
    }

    function cleanup() {
        Rig.releaseAllProbes()
        Rig.answerConfig(0)
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        AccountProvider.setLocationSelection({})
        LocaleProvider.setLocale("en")
    }

    // The screen on its Locations segment with the catalog shown.
    function openLocations(width) {
        const screen = createTemporaryObject(routesScreen, testCase, { width: width || 860 })
        verify(screen)
        const view = Find.named(screen, "locationsView")
        verify(view)
        tryCompare(view.controller, "catalogState", "ready")
        return view
    }

    // A row of the list, once the list has laid it out.
    function row(view, name) {
        tryVerify(() => Find.named(view, name) !== null, 3000, name)
        return Find.named(view, name)
    }

    function header(view, code) {
        return Find.named(row(view, "country_" + code), "countryHeader")
    }

    function test_countriesByBestScoreWithNamesInTheUiLanguage() {
        const view = openLocations()
        const list = Find.named(view, "locationList")
        const order = []
        for (let i = 0; i < list.count; ++i)
            order.push(view.controller.countries.countryCodeAt(i))
        compare(order, ["de", "nl", "us", "sg"])
        compare(header(view, "de").name, "Germany")
        compare(header(view, "us").name, "USA")
        // A language chosen while the list is shown renames the countries in place.
        LocaleProvider.setLocale("ru")
        tryCompare(header(view, "de"), "name", "Германия")
        compare(header(view, "us").name, "США")
    }

    function test_planRules_data() {
        return [
            { tag: "free", plan: "free", paid: false },
            { tag: "no plan in the profile", plan: undefined, paid: false },
            { tag: "another plan counts as free", plan: "team", paid: false },
            { tag: "pro", plan: "pro", paid: true },
            { tag: "dedicated behaves as pro", plan: "dedicated", paid: true }
        ]
    }

    function test_planRules(data) {
        verify(Rig.signIn(profile(data.plan)))
        const view = openLocations()
        compare(view.controller.paid, data.paid)
        const hint = Find.named(view, "locationHint").text
        verify(hint.endsWith(data.paid ? "manually." : "manually (Pro)."), hint)
        // Several servers expand on a paid plan; a single one never does.
        compare(Find.named(header(view, "de"), "expandButton").visible, data.paid)
        compare(Find.named(header(view, "us"), "expandButton").visible, data.paid)
        compare(Find.named(header(view, "sg"), "expandButton").visible, false)
        // Tapping a country chooses the country alone.
        mouseClick(header(view, "sg"))
        compare(AccountProvider.locationSelection.country, "sg")
        compare(AccountProvider.locationSelection.server, "")
        verify(Rig.signIn(profile("pro")))
    }

    function test_selectionEmphasis_data() {
        return [
            { tag: "auto", selection: {}, auto: true, deCheck: false, deEmphasised: false, serverCheck: false },
            { tag: "a country", selection: { country: "de" }, auto: false, deCheck: true, deEmphasised: true,
              serverCheck: false },
            { tag: "a server of the country", selection: { country: "de", city: "Frankfurt", server: "de-2" },
              auto: false, deCheck: false, deEmphasised: true, serverCheck: true },
            { tag: "another country", selection: { country: "nl" }, auto: false, deCheck: false,
              deEmphasised: false, serverCheck: false }
        ]
    }

    function test_selectionEmphasis(data) {
        AccountProvider.setLocationSelection(data.selection)
        const view = openLocations()
        compare(Find.named(view, "autoCard").selected, data.auto)
        compare(Find.named(view, "autoCheck").visible, data.auto)
        const de = row(view, "country_de")
        compare(de.emphasised, data.deEmphasised)
        compare(Find.named(de, "countryCheck").visible, data.deCheck)
        compare(Find.named(row(view, "country_us"), "countryCheck").visible, false)
        compare(row(view, "country_us").emphasised, false)
        view.controller.countries.toggle("de")
        const server = row(view, "server_de-2")
        compare(server.emphasised, data.deEmphasised)
        compare(Find.named(server, "serverCheck").opacity, data.serverCheck ? 1 : 0)
        compare(Find.named(row(view, "server_de-1"), "serverCheck").opacity, 0)
    }

    function test_serverRows() {
        const view = openLocations()
        mouseClick(Find.named(header(view, "de"), "expandButton"))
        compare(Find.named(row(view, "server_de-1"), "serverButton").subtitle, "Frankfurt")
        compare(Find.named(row(view, "server_de-2"), "serverButton").subtitle, "Frankfurt")
        compare(Find.named(row(view, "server_de-3"), "serverButton").subtitle, "Frankfurt · law NL")
        mouseClick(Find.named(header(view, "de"), "expandButton"))
        tryCompare(Find.named(view, "locationList"), "count", 4)
        // No host name: the address without its port is the title; the
        // label of the choice keeps the port.
        view.controller.countries.toggle("nl")
        const nameless = Find.named(row(view, "server_nl-1"), "serverButton")
        compare(nameless.title, "1.2.3.4")
        mouseClick(nameless)
        compare(AccountProvider.locationSelection.server, "nl-1")
        compare(AccountProvider.locationSelection.city, "Amsterdam")
        const message = Find.named(view, "transientMessage")
        tryCompare(message, "visible", true)
        compare(message.Accessible.name, "1.2.3.4:443 — applies on connect")
    }

    // Every language reads its own texts, counts included (us has 4 nodes,
    // de 6, sg 1).
    function test_countryLabelAndLanguages_data() {
        return [
            { tag: "en", language: "en", message: "sg — applies on connect", retry: "Refresh pings",
              nodes: { sg: "1 node", us: "4 nodes", de: "6 nodes" } },
            { tag: "ru", language: "ru", message: "sg — применится при подключении", retry: "Обновить пинги",
              nodes: { sg: "1 узел", us: "4 узла", de: "6 узлов" } },
            { tag: "zh", language: "zh", message: "sg — 将在连接时生效", retry: "刷新延迟",
              nodes: { sg: "1 个节点", us: "4 个节点", de: "6 个节点" } },
            { tag: "fa", language: "fa", message: "sg — هنگام اتصال اعمال می‌شود", retry: "به‌روزرسانی پینگ‌ها",
              nodes: { sg: "1 گره", us: "4 گره", de: "6 گره" } },
            { tag: "kk", language: "kk", message: "sg — қосылғанда қолданылады", retry: "Пингтерді жаңарту",
              nodes: { sg: "1 түйін", us: "4 түйін", de: "6 түйін" } }
        ]
    }

    function test_countryLabelAndLanguages(data) {
        LocaleProvider.setLocale(data.language)
        const view = openLocations()
        compare(Find.named(view, "pingButton").text, data.retry)
        for (const code of ["sg", "us", "de"])
            compare(header(view, code).nodesText, data.nodes[code], code)
        mouseClick(header(view, "sg"))
        const message = Find.named(view, "transientMessage")
        tryCompare(message, "visible", true)
        compare(message.Accessible.name, data.message)
    }

    function test_thirteenServersSixProbesInFlight() {
        Rig.holdProbes(true)
        // A probe is on the record once it got through the gate.
        const before = Rig.probedServers().length
        const passed = () => Rig.probedServers().length - before
        const view = openLocations()
        const button = Find.named(view, "pingButton")
        mouseClick(button)
        tryVerify(() => Rig.heldProbes() === 6, 3000, "six probes start at once")
        compare(passed(), 0)
        compare(view.controller.pinging, true)
        compare(button.enabled, false)
        compare(button.text, "Pinging…")
        // A second pass does not start while one runs: the gate would hold
        // its probes back, so the proof is at the end, where each server was
        // probed once.
        view.controller._refreshPings()
        compare(Rig.heldProbes(), 6)
        for (let released = 1; released <= 13; ++released) {
            Rig.releaseProbe(10 + released)
            const inFlight = Math.min(6, 13 - released)
            tryVerify(() => passed() === released && Rig.heldProbes() === inFlight, 3000,
                      "after " + released + " ended, " + inFlight + " in flight")
        }
        tryCompare(view.controller, "pinging", false)
        compare(button.text, "Refresh pings")
        const probed = Rig.probedServers().slice(before)
        compare(probed.slice().sort(), probedHosts.slice().sort(), "each server probed once")
        verify(Find.named(header(view, "de"), "bestPingChip").visible)
        view.controller.countries.toggle("us")
        compare(Find.named(row(view, "server_us-4"), "serverPingChip").visible, false,
                "a server without a host is never probed")
        compare(Find.named(row(view, "server_us-1"), "serverPingChip").visible, true)
    }

    function test_probeTimeLimitCountsAsFailed() {
        Rig.holdProbes(true)
        const view = openLocations()
        view.controller.probeLimitMs = 100
        view.controller.countries.toggle("de")
        mouseClick(Find.named(view, "pingButton"))
        tryCompare(view.controller, "pinging", false, 5000)
        const chip = Find.named(row(view, "server_de-1"), "serverPingChip")
        compare(chip.visible, true)
        compare(chip.text, "n/a")
        compare(Find.named(header(view, "de"), "bestPingChip").visible, false)
    }

    function test_failedProbesAndBestLatency() {
        Rig.holdProbes(true)
        const view = openLocations()
        // Only the releases below may end a probe: a loaded machine must not reach the limit first.
        view.controller.probeLimitMs = 60000
        view.controller.countries.toggle("nl")
        mouseClick(Find.named(view, "pingButton"))
        // Every probe fails: the rows say so, the header shows nothing.
        for (let i = 0; i < 13; ++i) {
            tryVerify(() => Rig.heldProbes() > 0)
            Rig.releaseProbe(-1)
        }
        tryCompare(view.controller, "pinging", false)
        compare(Find.named(header(view, "nl"), "bestPingChip").visible, false)
        compare(Find.named(row(view, "server_nl-2"), "serverPingChip").text, "n/a")
        Rig.holdProbes(false)
        Rig.answerProbes(120)
        mouseClick(Find.named(view, "pingButton"))
        tryCompare(view.controller, "pinging", false)
        compare(Find.named(header(view, "nl"), "bestPingChip").text, "120 ms")
    }

    function test_applyWhileConnectedRefreshesThenReconnects() {
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        const view = openLocations()
        Rig.answerConfig(150)
        Rig.clearEvents()
        mouseClick(header(view, "us"))
        tryVerify(() => Rig.events().indexOf("tunnel connected") >= 0, 15000)
        const events = Rig.events()
        const stop = events.indexOf("tunnel disconnecting")
        const start = events.indexOf("tunnel connecting")
        verify(stop > 0 && start > stop, JSON.stringify(events))
        const before = events.slice(0, stop)
        const requested = before.filter(e => e === "config requested").length
        verify(requested >= 1, JSON.stringify(events))
        compare(before.filter(e => e === "config applied").length, requested, JSON.stringify(events))
        compare(Find.named(view, "transientMessage").visible, false)
        compare(AccountProvider.locationSelection.country, "us")
    }

    function test_catalogFailureAndRetry() {
        Rig.failCatalog(500)
        // A fresh sign-in holds no catalog yet.
        verify(Rig.signIn(profile("pro")))
        const screen = createTemporaryObject(routesScreen, testCase)
        const view = Find.named(screen, "locationsView")
        tryCompare(view.controller, "catalogState", "failed")
        verify(Find.named(view, "catalogFailed").visible)
        // A failed catalog starts no probes.
        const before = Rig.probedServers().length
        view.controller._refreshPings()
        compare(view.controller.pinging, false)
        compare(Rig.probedServers().length, before)
        Rig.answerCatalog("[]")
        mouseClick(Find.named(view, "catalogRetry"))
        tryCompare(view.controller, "catalogState", "empty")
        verify(Find.named(view, "catalogEmpty").visible)
        Rig.answerCatalog(catalog)
        view.controller._reload()
        compare(view.controller.catalogState, "loading")
        verify(Find.named(view, "catalogSpinner").visible)
        tryCompare(view.controller, "catalogState", "ready")
    }

    function test_segmentsFollowTheWidthAndDropTheirState_data() {
        return [
            { tag: "720 puts the control under the title", width: 720, wide: true },
            { tag: "719 puts it at the foot", width: 719, wide: false }
        ]
    }

    function test_segmentsFollowTheWidthAndDropTheirState(data) {
        const screen = createTemporaryObject(routesScreen, testCase, { width: data.width })
        const top = Find.named(screen, "routesSegments")
        const bottom = Find.named(screen, "routesSegmentsBottom")
        compare(top.visible, data.wide)
        compare(bottom.visible, !data.wide)
        const shown = data.wide ? top : bottom
        compare(shown.options, ["Locations", "Policies", "Network"])
        if (!data.wide)
            verify(bottom.y > Find.named(screen, "segmentView").y)
        const first = Find.named(screen, "locationsView")
        tryCompare(first.controller, "catalogState", "ready")
        first.controller.countries.toggle("de")
        waitForRendering(screen)
        mouseClick(Find.named(shown, "segment_Network"))
        tryVerify(() => Find.named(screen, "networkSettingsSection") !== null)
        compare(Find.named(screen, "locationsView"), null)
        waitForRendering(screen)
        mouseClick(Find.named(shown, "segment_Locations"))
        tryVerify(() => Find.named(screen, "locationsView") !== null)
        const again = Find.named(screen, "locationsView")
        tryCompare(again.controller, "catalogState", "ready")
        compare(Find.named(again, "locationList").count, 4, "the new view opened no country")
    }

    function rowOf(item) {
        for (let at = item; at; at = at.parent)
            if (at.objectName.startsWith("country_") || at.objectName.startsWith("server_"))
                return at
        return null
    }

    // Rows exist only near the visible part of the list: moving by Tab must
    // bring each focused row into view, or the rows below are never reached.
    function test_tabReachesEveryRowAndKeepsItInView() {
        const screen = createTemporaryObject(routesScreen, testCase, { height: 420 })
        const view = Find.named(screen, "locationsView")
        tryCompare(view.controller, "catalogState", "ready")
        const rows = view.controller.countries
        for (const code of ["nl", "us"])
            rows.toggle(code)
        const list = Find.named(view, "locationList")
        waitForRendering(screen)
        Find.named(view, "pingButton").forceActiveFocus()
        const visited = []
        for (let step = 0; step < 40; ++step) {
            keyClick(Qt.Key_Tab)
            const focused = screen.Window.activeFocusItem
            const row = rowOf(focused)
            if (!row)
                break
            if (focused.objectName !== "expandButton")
                visited.push(row.objectName)
            const top = focused.mapToItem(list, 0, 0).y
            verify(top >= 0 && top + focused.height <= list.height, row.objectName + " is out of view at " + top)
        }
        compare(visited.length, list.count, "rows reached: " + visited)
        compare(visited[visited.length - 1], list.itemAtIndex(list.count - 1).objectName)
        verify(list.contentY > 0, "the list did not move")
        // Past the last row, on to the segments below the list.
        compare(screen.Window.activeFocusItem.objectName, "segment_Locations")
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        compare(rowOf(screen.Window.activeFocusItem).objectName, list.itemAtIndex(list.count - 2).objectName,
                "Backtab walks the rows upwards")
    }
}
