import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Two steps, enter and confirm, that hand a new PIN to whoever opened the
// page (finished); leaving it hands over nothing (cancelled).
Page {
    id: screen
    objectName: "pinSetupScreen"

    property int step: 0
    property string first: ""
    property string errorText: ""
    readonly property alias field: entry

    signal finished(string pin)
    signal cancelled()

    function isPin(text) {
        return /^[0-9]{4,6}$/.test(text)
    }

    function next() {
        if (step === 0) {
            if (!isPin(entry.text)) {
                errorText = qsTrId("lockPinFormatError")
                return
            }
            first = entry.text
            entry.text = ""
            errorText = ""
            step = 1
        } else if (entry.text === first) {
            finished(first)
        } else {
            errorText = qsTrId("lockPinConfirmMismatch")
            entry.text = ""
        }
        entry.input.forceActiveFocus()
    }

    title: step === 0 ? qsTrId("lockPinSetTitle") : qsTrId("lockPinConfirmTitle")
    background: Rectangle { color: KorvexTheme.background }
    Keys.onEscapePressed: cancelled()

    header: RowLayout {
        spacing: 4
        IconButton {
            objectName: "pinSetupBack"
            Layout.margins: 8
            iconName: "back"
            mirrorIcon: true
            iconColor: KorvexTheme.textOnSurface
            tip: qsTrId("back")
            onClicked: screen.cancelled()
        }
        PageTitle {
            objectName: "pinSetupTitle"
            Layout.fillWidth: true
            text: screen.title
        }
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: Math.min(parent.width - 48, 360)
        spacing: 16

        IconImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            sourceSize.width: 112
            sourceSize.height: 112
            source: "qrc:/qt/qml/Korvex/icons/lock.svg"
            color: KorvexTheme.primary
        }
        Text {
            objectName: "pinSetupHint"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screen.step === 0 ? qsTrId("lockPinSetHint") : qsTrId("lockPinConfirmHint")
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            color: KorvexTheme.textOnSurfaceVariant
        }
        KorvexTextField {
            id: entry
            objectName: "pinSetupField"
            Layout.fillWidth: true
            label: screen.title
            hint: "••••"
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhDigitsOnly
            errorText: screen.errorText
            input.maximumLength: 6
            input.horizontalAlignment: TextInput.AlignHCenter
            input.passwordCharacter: "•"
            input.focus: true
            onAccepted: screen.next()
        }
        FilledButton {
            objectName: "pinSetupNext"
            Layout.fillWidth: true
            text: screen.step === 0 ? qsTrId("lockPinSetNext") : qsTrId("save")
            onClicked: screen.next()
        }
    }

    Component.onCompleted: entry.input.forceActiveFocus()
}
