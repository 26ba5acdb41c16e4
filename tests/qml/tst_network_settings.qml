import QtQuick
import QtTest
import Korvex
import Korvex.Routes
import KorvexTest
import "find.js" as Find

// The network card on its own, as the Routes page embeds it: the DNS row
// and its picker with the custom entry, and the IPv6 switch with its lock.
TestCase {
    id: testCase
    name: "NetworkSettingsSection"
    when: windowShown
    visible: true
    width: 700
    height: 760

    Component {
        id: sectionComponent
        Item {
            width: 700
            height: 760
            NetworkSettingsSection { width: 600; x: 50; y: 20 }
        }
    }

    function initTestCase() {
        Rig.addServer("h1:443")
    }

    function cleanup() {
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        Rig.answerStart("")
        TunnelProvider.setDnsUpstream("1.1.1.1:53")
        TunnelProvider.setDisableIPv6(true)
    }

    function show() {
        const holder = createTemporaryObject(sectionComponent, testCase)
        waitForRendering(holder)
        return Find.named(holder, "networkSettingsSection")
    }

    function openPicker(section) {
        mouseClick(Find.named(section, "dnsRow"))
        const picker = section.dnsPicker
        tryCompare(picker, "opened", true)
        return picker
    }

    function test_dnsRowNamesTheResolver_data() {
        return [
            { tag: "Cloudflare", upstream: "1.1.1.1:53", shown: "Cloudflare" },
            { tag: "Google", upstream: "8.8.8.8:53", shown: "Google" },
            { tag: "Quad9", upstream: "9.9.9.9:53", shown: "Quad9" },
            { tag: "AdGuard", upstream: "94.140.14.14:53", shown: "AdGuard" },
            { tag: "custom on the standard port", upstream: "10.0.0.1:53", shown: "10.0.0.1" },
            { tag: "custom port kept whole", upstream: "10.0.0.1:5353", shown: "10.0.0.1:5353" },
            { tag: "preset address on another port", upstream: "9.9.9.9:9953", shown: "9.9.9.9:9953" }
        ]
    }

    function test_dnsRowNamesTheResolver(data) {
        const section = show()
        TunnelProvider.setDnsUpstream(data.upstream)
        compare(Find.named(section, "dnsRowValue").text, data.shown)
    }

    function test_pickerMarksTheCurrentPresetAndChoosesAnother() {
        const section = show()
        TunnelProvider.setDnsUpstream("9.9.9.9:53")
        const picker = openPicker(section)
        const rows = ["cloudflare", "google", "quad9", "adguard"].map(key => Find.named(picker.contentItem, "dnsOption_" + key))
        compare(rows.map(r => r.text), ["Cloudflare (1.1.1.1)", "Google (8.8.8.8)", "Quad9 (9.9.9.9) — malware filter",
                                        "AdGuard (94.140.14.14) — ads + trackers"])
        compare(rows.map(r => r.selected), [false, false, true, false])
        mouseClick(rows[3])
        tryCompare(picker, "opened", false)
        compare(TunnelProvider.dnsUpstream, "94.140.14.14:53")
        compare(Find.named(section, "dnsRowValue").text, "AdGuard")
        tryVerify(() => Rig.stored("dns_upstream"))
    }

    // The labels come from C++: they must follow a language change made
    // while the picker is open, as texts read in QML do.
    function test_pickerLabelsFollowTheLanguage() {
        const picker = openPicker(show())
        const quad9 = Find.named(picker.contentItem, "dnsOption_quad9")
        LocaleProvider.setLocale("ru")
        tryCompare(quad9, "text", "Quad9 (9.9.9.9) — фильтр вредоносных сайтов")
        LocaleProvider.setLocale("en")
        tryCompare(quad9, "text", "Quad9 (9.9.9.9) — malware filter")
    }

    function test_customEntry_data() {
        return [
            { tag: "address gets the standard port", typed: "10.0.0.2", stored: "10.0.0.2:53", by: "enter" },
            { tag: "address with a port as typed", typed: "10.0.0.2:5353", stored: "10.0.0.2:5353", by: "button" },
            { tag: "surrounding spaces trimmed", typed: "  10.0.0.3  ", stored: "10.0.0.3:53", by: "button" },
            { tag: "trimmed with its port", typed: " 10.0.0.2:5353 ", stored: "10.0.0.2:5353", by: "enter" },
            { tag: "empty entry changes nothing", typed: "", stored: "9.9.9.9:53", by: "enter" },
            { tag: "blank entry changes nothing", typed: "   ", stored: "9.9.9.9:53", by: "button" }
        ]
    }

    function test_customEntry(data) {
        const section = show()
        TunnelProvider.setDnsUpstream("9.9.9.9:53")
        const picker = openPicker(section)
        const field = Find.named(picker.contentItem, "dnsCustomField")
        compare(field.text, "")
        compare(field.label, "Custom")
        compare(field.hint, "IP address, e.g. 1.1.1.1")
        mouseClick(field.input)
        field.text = data.typed
        if (data.by === "enter")
            keyClick(Qt.Key_Return)
        else
            mouseClick(Find.named(picker.contentItem, "dnsCustomSubmit"))
        tryCompare(picker, "opened", false)
        compare(TunnelProvider.dnsUpstream, data.stored)
    }

    function test_customEntryStartsEmptyOnEachOpening() {
        const section = show()
        let picker = openPicker(section)
        Find.named(picker.contentItem, "dnsCustomField").text = "10.9.9.9"
        picker.close()
        tryCompare(picker, "visible", false)
        compare(TunnelProvider.dnsUpstream, "1.1.1.1:53", "closing is no submit")
        picker = openPicker(section)
        compare(Find.named(picker.contentItem, "dnsCustomField").text, "")
        picker.close()
    }

    function test_dnsChoiceReachesTheConnectedEngine() {
        const section = show()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        const calls = Rig.engineCallCount("setDnsUpstream")
        const picker = openPicker(section)
        mouseClick(Find.named(picker.contentItem, "dnsOption_google"))
        tryVerify(() => Rig.engineCallCount("setDnsUpstream") === calls + 1)
        compare(Rig.lastEngineArgs("setDnsUpstream"), ["8.8.8.8:53"])
    }

    function test_ipv6SwitchFollowsTheModelWhileDisconnected() {
        const section = show()
        const toggle = Find.named(section, "ipv6RowSwitch")
        compare(toggle.checked, true)
        verify(toggle.enabled)
        compare(Find.named(section, "ipv6RowSubtitle").text,
                "SOCKS is IPv4-only; without this IPv6 leaks around the tunnel")
        mouseClick(toggle)
        compare(TunnelProvider.disableIPv6, false)
        tryVerify(() => Rig.stored("disable_ipv6") && !Rig.storedBoolean("disable_ipv6"))
    }

    function test_ipv6LockedWhileConnectingAndConnected() {
        const section = show()
        const toggle = Find.named(section, "ipv6RowSwitch")
        const subtitle = Find.named(section, "ipv6RowSubtitle")
        Rig.holdStart()
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connecting")
        verify(!toggle.enabled)
        compare(subtitle.text, "Disconnect the tunnel to change this")

        Rig.releaseStart("")
        tryCompare(TunnelProvider, "stateName", "connected")
        verify(!toggle.enabled)
        compare(subtitle.text, "Disconnect the tunnel to change this")
        // Neither a click on the switch, nor on the row, nor a screen
        // reader's toggle changes it.
        mouseClick(toggle)
        mouseClick(subtitle)
        Find.named(section, "ipv6Row").flip()
        compare(TunnelProvider.disableIPv6, true)
        compare(toggle.checked, true)

        TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        verify(toggle.enabled)
        compare(subtitle.text, "SOCKS is IPv4-only; without this IPv6 leaks around the tunnel")
    }
}
