import QtQuick
import QtQuick.Layouts
import Korvex

// A setting shown as a switch: its title with help, a line under it, and the
// switch at the end. The switch follows `value` (the model's); a flip asks
// for the change through toggledTo and lets the model answer.
Item {
    id: row

    property string title
    property string helpBody
    property string helpWhen
    property string subtitle
    property bool value
    // The switch cannot be changed (the subtitle says why).
    property bool locked: false
    readonly property alias toggle: control

    signal toggledTo(bool on)

    function flip() {
        if (control.enabled) {
            control.toggle()
            control.toggled()
        }
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(64, content.implicitHeight + 24)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: area.containsMouse && control.enabled ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04)
                                                     : "transparent"
    }
    // Under the content: a click on the texts flips the switch, a click on
    // the help button stays the button's.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: row.flip()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            HelpfulTitle {
                objectName: row.objectName + "Title"
                Layout.fillWidth: true
                title: row.title
                body: row.helpBody
                whenText: row.helpWhen
                helpButton.objectName: row.objectName + "Help"
            }
            Text {
                objectName: row.objectName + "Subtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.subtitle
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                color: row.locked ? KorvexTheme.secondary : KorvexTheme.textOnSurfaceVariant
                Accessible.ignored: true
            }
        }

        KorvexSwitch {
            id: control
            objectName: row.objectName + "Switch"
            Layout.alignment: Qt.AlignVCenter
            checked: row.value
            enabled: !row.locked
            Accessible.name: row.title
            Accessible.description: row.subtitle
            onToggled: {
                const on = checked
                row.toggledTo(on)
                // The model decides; the switch shows what it holds.
                checked = Qt.binding(() => row.value)
            }
        }
    }
}
