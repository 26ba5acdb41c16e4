import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Qr

// Asks before this account lets another device in by its QR code, then
// checks that the owner is here (PIN or the host's presence check) and
// sends the approval. Closes with true when the server took it, false when
// it failed or the user cancelled.
ScreenFrame {
    id: screen
    objectName: "qrApproveConfirmScreen"
    title: qsTrId("qrApproveLoginTitle")
    columnWidth: 400
    canGoBack: !busy

    required property string nonce
    property bool busy: false

    function approve() {
        if (busy)
            return
        gate.show(qsTrId("qrApproveLoginTitle")).then(passed => {
            if (!screen || !passed)
                return
            screen.busy = true
            approval.approve(screen.nonce).then(approved => {
                if (screen)
                    screen.closed(approved === true)
            })
        })
    }

    QrApproval {
        id: approval
        account: AccountProvider
    }

    LocalAuthGate {
        id: gate
    }

    IconImage {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        sourceSize.width: 112
        sourceSize.height: 112
        source: "qrc:/qt/qml/Korvex/icons/shield.svg"
        color: KorvexTheme.primary
        Accessible.ignored: true
    }

    Text {
        Layout.fillWidth: true
        text: qsTrId("qrApproveLoginTitle")
        color: KorvexTheme.textOnSurface
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.titleSize
        font.weight: KorvexTheme.titleWeight
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        objectName: "qrApproveBody"
        Layout.fillWidth: true
        text: qsTrId("qrApproveLoginBody")
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: hint.implicitHeight + 28
        radius: KorvexTheme.cardRadius
        color: KorvexTheme.tertiaryContainer

        RowLayout {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            IconImage {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                sourceSize.width: 44
                sourceSize.height: 44
                source: "qrc:/qt/qml/Korvex/icons/help.svg"
                color: KorvexTheme.textOnTertiaryContainer
                Accessible.ignored: true
            }

            Text {
                id: hint
                Layout.fillWidth: true
                text: qsTrId("qrApproveNonceHint")
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    FilledButton {
        id: confirm
        objectName: "qrApproveConfirm"
        Layout.fillWidth: true
        Layout.topMargin: 8
        enabled: !screen.busy
        text: screen.busy ? "" : qsTrId("qrApproveLoginConfirm")
        iconName: "check"
        Accessible.name: qsTrId("qrApproveLoginConfirm")
        onClicked: screen.approve()

        BusyIndicator {
            objectName: "qrApproveBusy"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: screen.busy
            running: screen.busy
            Material.accent: KorvexTheme.textOnPrimary
        }
    }

    FlatButton {
        objectName: "qrApproveCancel"
        Layout.alignment: Qt.AlignHCenter
        enabled: !screen.busy
        text: qsTrId("cancel")
        onClicked: screen.closed(false)
    }
}
