import QtQuick
import QtQuick.Controls
import Korvex

// Floating transient messages at the bottom of their parent, radius 12, one
// at a time, the newest replacing the one shown; announced to screen readers.
Item {
    id: host
    readonly property int defaultDurationMs: 4000
    property alias text: label.text
    readonly property bool showing: snack.opacity > 0

    function show(message, durationMs) {
        label.text = message
        timer.interval = durationMs === undefined ? defaultDurationMs : durationMs
        timer.restart()
        snack.shown = true
    }

    anchors.fill: parent
    z: 1000

    Rectangle {
        id: snack
        property bool shown: false
        objectName: "transientMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 32, Math.max(240, label.implicitWidth + 32))
        height: label.implicitHeight + 28
        radius: KorvexTheme.snackRadius
        color: KorvexTheme.snackBackground
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        Text {
            id: label
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            color: KorvexTheme.snackText
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    Timer {
        id: timer
        onTriggered: snack.shown = false
    }
}
