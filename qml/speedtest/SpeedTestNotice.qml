import QtQuick
import QtQuick.Controls
import Korvex

// A transient message at the bottom of the screen.
Rectangle {
    id: notice
    objectName: "speedTestNotice"

    property alias text: label.text
    readonly property int shownMs: 4000

    function show(message) {
        label.text = message
        visible = true
        hide.restart()
    }

    visible: false
    width: Math.min(label.implicitWidth + 32, parent ? parent.width - 32 : label.implicitWidth + 32)
    height: label.implicitHeight + 24
    radius: 12
    color: KorvexTheme.snackBackground
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 12
        color: KorvexTheme.snackText
        wrapMode: Text.Wrap
    }

    Timer {
        id: hide
        interval: notice.shownMs
        onTriggered: notice.visible = false
    }
}
