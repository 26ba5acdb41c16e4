import QtQuick
import QtQuick.Controls
import Korvex
import Korvex.Widgets

// The TLS fingerprint override: automatic (the server pool's choice) or one
// forced browser fingerprint, used from the next connection on.
BottomSheet {
    id: picker
    objectName: "fingerprintPicker"
    title: qsTrId("fingerprintOverrideTitle")

    readonly property var values: [
        "", "chrome_auto", "chrome_120", "chrome_115", "chrome_102", "firefox_auto", "firefox_120",
        "firefox_105", "safari_auto", "safari_16", "ios_auto", "ios_14", "edge_auto", "edge_106"
    ]
    // The override as it was when the sheet opened: the marked row.
    property string initial: ""

    onAboutToShow: {
        initial = TunnelProvider.tlsFingerprintOverride
        const marked = option(Math.max(0, values.indexOf(initial)))
        if (marked)
            list.contentY = Math.max(0, Math.min(marked.y + marked.height - list.height, list.contentHeight - list.height))
    }

    function choose(value) {
        TunnelProvider.setTlsFingerprintOverride(value).then(() => {
            if (picker.opened)
                picker.close()
        })
    }

    // Fourteen rows: scrolled when the window is short.
    Flickable {
        id: list
        objectName: "fingerprintList"
        width: parent.width
        height: Math.min(contentHeight, (picker.parent ? picker.parent.height : 720) * 0.7)
        contentHeight: rows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rows
            width: list.width

            Repeater {
                id: options
                model: picker.values.map(value => ({
                    value: value, text: value.length > 0 ? value : qsTrId("fingerprintOverrideAuto"),
                    selected: value === picker.initial
                }))
                onItemAdded: (index, item) => item.activated.connect(() => picker.choose(item.modelData.value))
                delegate: RadioRow {
                    required property var modelData
                    objectName: "fingerprintOption_" + (modelData.value || "auto")
                    text: modelData.text
                    selected: modelData.selected
                }
            }
        }
    }

    // The row of a value, for tests and for scrolling to the marked one.
    function option(index) {
        return options.itemAt(index)
    }
}
