import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// Asks for the PIN before a sensitive action; answered(true) only for the
// right PIN. Only Cancel dismisses it.
Dialog {
    id: dialog
    objectName: "pinPromptDialog"

    property bool verifying: false
    property string errorText: ""
    readonly property alias field: entry
    signal answered(bool passed)

    property bool _answered: false

    function finish(passed) {
        _answered = true
        close()
        answered(passed)
    }

    function submit() {
        if (verifying)
            return
        const pin = entry.text
        if (pin.length < 4 || pin.length > 6) {
            errorText = qsTrId("lockPinFormatError")
            return
        }
        verifying = true
        LockProvider.tryUnlockWithPinTask(pin).then(passed => {
            if (!dialog)
                return
            if (passed) {
                dialog.finish(true)
                return
            }
            dialog.verifying = false
            dialog.errorText = qsTrId("lockWrongPin")
            entry.text = ""
        })
    }

    parent: Overlay.overlay
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(380, (parent ? parent.width : 380) - 48)
    padding: 24
    closePolicy: Popup.NoAutoClose
    title: qsTrId("lockEnterPin")
    onAboutToShow: {
        _answered = false
        verifying = false
        errorText = ""
        entry.text = ""
    }
    onOpened: entry.input.forceActiveFocus()
    onClosed: if (!_answered) answered(false)

    background: Rectangle {
        radius: 20
        color: KorvexTheme.surface
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
    header: Text {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        color: KorvexTheme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    KorvexTextField {
        id: entry
        width: parent ? parent.width : 0
        objectName: "pinPromptField"
        label: qsTrId("lockEnterPin")
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
        errorText: dialog.errorText
        input.maximumLength: 6
        input.enabled: !dialog.verifying
        onAccepted: dialog.submit()
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        FlatButton {
            objectName: "pinPromptCancel"
            Layout.bottomMargin: 16
            text: qsTrId("cancel")
            enabled: !dialog.verifying
            onClicked: dialog.finish(false)
        }
        FilledButton {
            objectName: "pinPromptNext"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            enabled: !dialog.verifying
            text: qsTrId("lockPinSetNext")
            onClicked: dialog.submit()
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                visible: dialog.verifying
                running: visible
            }
            contentItem.visible: !dialog.verifying
        }
    }
}
