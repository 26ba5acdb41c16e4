pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Qr
import Korvex.Account

// The account's sign-in sessions, in the server's order: one can be ended
// once the user confirms, and another device's sign-in can be approved by
// scanning the QR code it shows.
AreaPage {
    id: screen
    objectName: "sessionsScreen"
    title: qsTrId("mySessions")

    readonly property alias sessions: sessions
    readonly property alias endDialog: confirm
    readonly property alias cover: cover

    loading: sessions.loading
    showsState: !sessions.loading && list.count === 0
    onRefresh: sessions.reload()

    SessionListModel {
        id: sessions
        account: AccountProvider
        onMessage: text => screen.messages.show(text)
    }

    Component.onCompleted: sessions.reload()

    function askEnd(sessionId, label) {
        confirm.sessionId = sessionId
        confirm.text = qsTrId("sessionRevokeBody").arg(label)
        confirm.open()
    }

    // Each step checks that the screen is still there: the user may have
    // gone back meanwhile.
    function addByQr() {
        // qmllint disable unqualified
        cover.open(scannerScreen, { mode: QrScanner.LoginNonce }).then(text => {
            if (!screen || !text)
                return
            const nonce = sessions.loginNonceIn(text)
            if (nonce.length === 0) {
                screen.messages.show(qsTrId("qrLoginRejectedTitle"))
                return
            }
            cover.open(approveScreen, { nonce: nonce }).then(approved => {
                if (screen && approved === true) {
                    screen.messages.show(qsTrId("qrApproveSuccess"))
                    sessions.reload()
                }
            })
        })
        // qmllint enable unqualified
    }

    actions: IconButton {
        objectName: "sessionAddByQr"
        iconName: "qr"
        iconSize: 20
        tip: qsTrId("sessionAddByQr")
        onClicked: screen.addByQr()
    }

    KorvexDialog {
        id: confirm
        objectName: "sessionEndDialog"
        property string sessionId
        parent: Overlay.overlay
        title: qsTrId("sessionRevokeTitle")
        confirmText: qsTrId("sessionRevokeConfirm")
        destructive: true
        onConfirmed: if (screen) sessions.revoke(sessionId)
    }

    ScreenCover {
        id: cover
    }

    // Compiled on first use, as the connect page's are.
    readonly property url scannerScreen: "qrc:/qt/qml/Korvex/Qr/QrScannerScreen.qml"
    readonly property url approveScreen: "qrc:/qt/qml/Korvex/Qr/QrApproveConfirmScreen.qml"

    Repeater {
        id: list
        model: sessions
        delegate: RecordCard {
            required property string sessionId
            required property string label
            required property string userAgent
            required property string detail
            required property string platformIcon
            Layout.fillWidth: true
            objectName: "session_" + sessionId
            iconName: platformIcon
            title: label
            line1: userAgent
            line2: detail
            actionIcon: "logout"
            actionTip: qsTrId("sessionRevokeConfirm")
            onAction: screen.askEnd(sessionId, label)
        }
    }

    stateContent: AreaState {
        objectName: "sessionsState"
        iconName: "devices"
        text: qsTrId("sessionNone")
    }
}
