import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The lock over the whole window while the app is locked: nothing of the
// signed-in app exists behind it. Digits come from the keypad or the
// keyboard; a right PIN unlocks on its last digit, a wrong one stays silent
// until the sixth. Only one check runs at a time: digits typed meanwhile
// wait for it and are typed on after it, so that a quick typist loses none.
// Forgetting the PIN signs out.
FocusScope {
    id: screen
    objectName: "pinLockScreen"

    property string entered: ""
    // Digits typed while a check runs.
    property string pending: ""
    property bool verifying: false
    property bool shaking: false
    property string errorText: ""
    property bool biometricTried: false
    readonly property int shakeMs: 350
    readonly property alias forgotPinDialog: forgot

    function pressDigit(value) {
        if (verifying) {
            if (entered.length + pending.length < 6)
                pending += value
            return
        }
        if (entered.length >= 6)
            return
        entered += value
        errorText = ""
        if (entered.length >= 4)
            submit()
    }

    function pressBackspace() {
        if (verifying) {
            pending = pending.slice(0, -1)
            return
        }
        if (entered.length === 0)
            return
        entered = entered.slice(0, -1)
        errorText = ""
    }

    function submit() {
        if (verifying)
            return
        verifying = true
        const attempt = entered
        LockProvider.tryUnlockWithPinTask(attempt).then(unlocked => {
            if (!screen)
                return
            verifying = false
            const typedOn = pending
            pending = ""
            if (unlocked) {
                entered = ""
            } else if (attempt.length >= 6) {
                shaking = true
                errorText = qsTrId("lockWrongPin")
                entered = ""
                shakeTimer.restart()
            } else {
                for (const digit of typedOn)
                    pressDigit(digit)
            }
        })
    }

    function tryBiometric() {
        LockProvider.tryUnlockWithBiometricTask(qsTrId("lockUnlockReason"))
    }

    focus: true
    // The keyboard belongs to the lock from its first frame.
    Component.onCompleted: forceActiveFocus()
    Accessible.role: Accessible.Pane
    Accessible.name: qsTrId("lockEnterPin")

    Keys.onPressed: event => {
        if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
            pressDigit(event.text)
        } else if (event.key === Qt.Key_Backspace) {
            pressBackspace()
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && entered.length >= 4) {
            submit()
        } else {
            return
        }
        event.accepted = true
    }

    // Once, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            screen.biometricTried = true
            if (LockProvider.biometricEnabled)
                screen.tryBiometric()
        }
    }
    Timer {
        id: shakeTimer
        interval: screen.shakeMs
        onTriggered: screen.shaking = false
    }

    Rectangle {
        anchors.fill: parent
        color: KorvexTheme.background
    }

    ColumnLayout {
        anchors.centerIn: parent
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
        PageTitle {
            objectName: "pinLockTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("lockEnterPin")
        }
        PinDots {
            objectName: "pinDots"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            count: screen.entered.length + screen.pending.length
            shaking: screen.shaking
        }
        Text {
            objectName: "pinLockError"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 20
            text: screen.errorText
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
            color: KorvexTheme.error
            Accessible.ignored: true
        }
        PinKeypad {
            Layout.alignment: Qt.AlignHCenter
            biometric: LockProvider.biometricEnabled
            onDigit: value => screen.pressDigit(value)
            onBackspace: screen.pressBackspace()
            onFingerprint: screen.tryBiometric()
        }
        FlatButton {
            objectName: "forgotPinButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("lockForgotPin")
            onClicked: forgot.open()
        }
    }

    KorvexDialog {
        id: forgot
        objectName: "forgotPinDialog"
        parent: Overlay.overlay
        title: qsTrId("lockForgotPinTitle")
        text: qsTrId("lockForgotPinBody")
        confirmText: qsTrId("lockForgotPinConfirm")
        destructive: true
        // The model signs out, then removes the PIN, whatever becomes of
        // this screen meanwhile.
        onConfirmed: LockProvider.forgetPinTask()
        onClosed: screen.forceActiveFocus()
    }

    Announcer {
        text: screen.errorText
    }
}
