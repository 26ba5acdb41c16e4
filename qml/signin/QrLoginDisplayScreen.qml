import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SignIn

// Signs this device in with a QR code that an already signed-in device
// scans and approves. Shows the code while it is valid, then whatever ended
// it; closes itself once the approved session is taken over.
ScreenFrame {
    id: screen
    objectName: "qrLoginDisplayScreen"
    title: qsTrId("qrLoginTitle")
    columnWidth: 400

    // The login screen's; the server learns the language from elsewhere.
    property string language: ""
    readonly property alias flow: flow
    readonly property int qrState: flow.state

    QrLoginFlow {
        id: flow
        objectName: "qrLoginFlow"
        account: AccountProvider
        onSignedIn: screen.closed(true)
    }

    Component.onCompleted: flow.begin()
    Component.onDestruction: flow.cancel()

    BusyIndicator {
        objectName: "qrLoginBusy"
        Layout.alignment: Qt.AlignHCenter
        visible: screen.qrState === QrLoginFlow.Loading || screen.qrState === QrLoginFlow.Approving
        running: visible
    }

    ColumnLayout {
        objectName: "qrLoginWaiting"
        Layout.fillWidth: true
        visible: screen.qrState === QrLoginFlow.Waiting
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: qsTrId("qrLoginExplain")
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // Dark on white in both themes: a reader needs the contrast.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240 + 32
            implicitHeight: 240 + 32
            radius: 16
            color: "white"
            border.width: KorvexTheme.dark ? 0 : 1
            border.color: KorvexTheme.outlineVariant

            QrCode {
                objectName: "qrLoginCode"
                anchors.centerIn: parent
                width: 240
                height: 240
                text: flow.link
                darkColor: "black"
                lightColor: "white"
                quietZone: 1
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTrId("qrLoginCodeName")
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            IconImage {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                sourceSize.width: 36
                sourceSize.height: 36
                source: "qrc:/qt/qml/Korvex/icons/timer.svg"
                color: KorvexTheme.textOnSurfaceVariant
                Accessible.ignored: true
            }

            Text {
                objectName: "qrLoginCountdown"
                text: qsTrId("qrLoginCountdown", flow.remainingSeconds)
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTrId("qrLoginWaitingHint")
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    QrLoginStatus {
        objectName: "qrLoginExpired"
        Layout.fillWidth: true
        visible: screen.qrState === QrLoginFlow.Expired
        iconName: "replay"
        title: qsTrId("qrLoginExpiredTitle")
        body: qsTrId("qrLoginExpiredBody")
        buttonText: qsTrId("qrLoginRefresh")
        onActivated: flow.begin()
    }

    QrLoginStatus {
        objectName: "qrLoginRejected"
        Layout.fillWidth: true
        visible: screen.qrState === QrLoginFlow.Rejected
        iconName: "shield"
        iconColor: KorvexTheme.error
        title: qsTrId("qrLoginRejectedTitle")
        body: qsTrId("qrLoginRejectedBody")
        buttonText: qsTrId("retry")
        onActivated: flow.begin()
    }

    QrLoginStatus {
        objectName: "qrLoginError"
        Layout.fillWidth: true
        visible: screen.qrState === QrLoginFlow.Error
        iconName: "error"
        iconColor: KorvexTheme.error
        title: qsTrId("qrLoginErrorTitle")
        body: qsTrId("qrLoginErrorBody")
        buttonText: qsTrId("retry")
        onActivated: flow.begin()
    }

    QrLoginStatus {
        objectName: "qrLoginUnsupported"
        Layout.fillWidth: true
        visible: screen.qrState === QrLoginFlow.Unsupported
        iconName: "cloud-off"
        title: qsTrId("qrLoginUnsupportedTitle")
        body: qsTrId("qrLoginUnsupportedBody")
        buttonText: qsTrId("qrLoginUnsupportedBack")
        onActivated: screen.closed(false)
    }
}
