import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The app lock's settings: the PIN on or off, a new PIN, biometric unlock,
// when to lock again, and the presence check before connecting. Pushed from
// the app settings; the PIN setup opens over it.
Page {
    id: screen
    objectName: "securitySettingsScreen"
    title: qsTrId("security")
    background: Rectangle { color: KorvexTheme.background }

    readonly property alias disableDialog: disable
    readonly property alias setup: setupLoader
    readonly property alias messages: messages

    // "set" or "change": what the open setup is for.
    function openSetup(purpose) {
        setupLoader.purpose = purpose
        setupLoader.active = true
    }

    // Leaving the setup without a PIN changes nothing.
    function setupCancelled() {
        setupLoader.active = false
    }

    function setupDone(pin) {
        const purpose = setupLoader.purpose
        setupLoader.active = false
        LockProvider.setPinTask(pin).then(stored => {
            if (screen && stored)
                messages.show(purpose === "set" ? qsTrId("lockPinSetSuccess") : qsTrId("lockPinChanged"), 2000)
        })
    }

    header: RowLayout {
        spacing: 4
        BackButton {
            id: back
            Layout.margins: 8
            page: screen
            view: screen.StackView.view
        }
        PageTitle {
            Layout.fillWidth: true
            Layout.leftMargin: back.visible ? 0 : 16
            text: screen.title
        }
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            KorvexCard {
                Layout.fillWidth: true
                padding: 0
                contentItem: ColumnLayout {
                    spacing: 0
                    SecurityTile {
                        objectName: "appLockTile"
                        iconName: "lock"
                        title: qsTrId("lockAppLock")
                        subtitle: qsTrId("lockAppLockDesc")
                        switchable: true
                        value: LockProvider.pinSet
                        onToggledTo: on => on ? screen.openSetup("set") : disable.open()
                    }
                    ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16; visible: LockProvider.pinSet }
                    SecurityTile {
                        objectName: "changePinTile"
                        visible: LockProvider.pinSet
                        iconName: "password"
                        title: qsTrId("lockChangePin")
                        subtitle: qsTrId("lockChangePinDesc")
                        onClicked: screen.openSetup("change")
                    }
                    ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16; visible: LockProvider.pinSet }
                    PresenceTile {
                        objectName: "biometricTile"
                        visible: LockProvider.pinSet
                        iconName: "fingerprint"
                        title: qsTrId("lockBiometric")
                        description: qsTrId("lockBiometricDesc")
                        value: LockProvider.biometricEnabled
                        onToggledTo: on => LockProvider.setBiometricEnabled(on)
                    }
                    ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16; visible: LockProvider.pinSet }
                    PolicyTile {
                        objectName: "lockPolicyTile"
                        visible: LockProvider.pinSet
                    }
                }
            }

            Text {
                objectName: "noRecoveryWarning"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                visible: LockProvider.pinSet
                text: qsTrId("lockNoRecoveryWarning")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                color: KorvexTheme.textOnSurfaceVariant
            }

            KorvexCard {
                Layout.fillWidth: true
                padding: 0
                contentItem: PresenceTile {
                    objectName: "connectBiometricTile"
                    iconName: "lock-clock"
                    title: qsTrId("biometricConnectTitle")
                    description: qsTrId("biometricConnectDesc")
                    value: LockProvider.requireBiometricOnConnect
                    onToggledTo: on => LockProvider.setRequireBiometricOnConnect(on)
                }
            }
        }
    }

    KorvexDialog {
        id: disable
        objectName: "disableLockDialog"
        parent: Overlay.overlay
        title: qsTrId("lockDisableTitle")
        text: qsTrId("lockDisableBody")
        confirmText: qsTrId("lockDisableConfirm")
        destructive: true
        onConfirmed: LockProvider.resetTask()
    }

    // The setup covers the list (and its header) while it is open.
    Loader {
        id: setupLoader
        property string purpose: "set"
        parent: screen
        anchors.fill: parent
        z: 10
        active: false
        sourceComponent: PinSetupScreen {}
        onLoaded: {
            const page = item as PinSetupScreen
            page.finished.connect(pin => screen.setupDone(pin))
            page.cancelled.connect(() => screen.setupCancelled())
        }
    }

    TransientMessages {
        id: messages
    }
}
