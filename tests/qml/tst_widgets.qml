import QtQuick
import QtTest
import Korvex
import Korvex.Widgets

TestCase {
    name: "Widgets"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: messages
        Item {
            width: 400
            height: 300
            property alias host: host
            TransientMessages { id: host }
        }
    }
    Component {
        id: dialog
        KorvexDialog {
            title: "Disable kill switch?"
            text: "Body"
            confirmText: "Disable kill switch"
            destructive: true
        }
    }

    function test_transientMessageShowsThenHides() {
        const page = createTemporaryObject(messages, this)
        page.host.show("Logs copied to clipboard", 300)
        compare(page.host.text, "Logs copied to clipboard")
        tryCompare(page.host, "showing", true)
        tryCompare(page.host, "showing", false, 3000)
    }

    function test_dialogAnswers() {
        const d = createTemporaryObject(dialog, this)
        const confirmed = createTemporaryObject(signalSpyComponent, this, { target: d, signalName: "confirmed" })
        const cancelled = createTemporaryObject(signalSpyComponent, this, { target: d, signalName: "cancelled" })
        d.open()
        tryCompare(d, "opened", true)
        d.close()
        tryCompare(d, "visible", false)
        compare(cancelled.count, 1)
        compare(confirmed.count, 0)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
