import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
import Korvex
import Korvex.Widgets
import Korvex.Qr

// Reads a QR code and hands back its text: from the camera, or from what a
// desktop user has at hand, the clipboard or a screenshot file. Only texts
// of the asked kind are taken; anything else is passed over. Closes with
// the text, or with "" when the user leaves.
ScreenFrame {
    id: screen
    objectName: "qrScannerScreen"
    title: qsTrId("scanQr")
    leftResult: ""

    property alias mode: scanner.mode
    readonly property alias scanner: scanner
    // The camera exists only on a host that has one: a video output with
    // nothing to show is not worth its cost, nor its teardown.
    readonly property bool hasCamera: devices.videoInputs.length > 0
    readonly property QrCameraView camera: cameraLoader.item as QrCameraView
    readonly property bool cameraShown: camera !== null && camera.available

    MediaDevices {
        id: devices
    }

    actions: [
        IconButton {
            objectName: "qrScanTorch"
            readonly property bool on: screen.camera !== null && screen.camera.torchOn
            visible: screen.cameraShown && screen.camera.torchSupported
            iconName: "torch"
            iconColor: on ? KorvexTheme.primary : KorvexTheme.textOnSurface
            tip: on ? qsTrId("scanQrTorchOff") : qsTrId("scanQrTorchOn")
            onClicked: screen.camera.torchOn = !on
        },
        IconButton {
            objectName: "qrScanSwitchCamera"
            visible: screen.cameraShown && screen.camera.canSwitch
            iconName: "camera-switch"
            iconColor: KorvexTheme.textOnSurface
            tip: qsTrId("scanQrSwitchCamera")
            onClicked: screen.camera.switchCamera()
        }
    ]

    QrScanner {
        id: scanner
        objectName: "qrScanner"
        videoSink: screen.cameraShown ? screen.camera.videoSink : null
        onAcceptedText: text => screen.closed(text)
        onNothingFound: screen.messages.show(qsTrId("scanQrNothingFound"))
        onUnreadableImage: screen.messages.show(qsTrId("scanQrUnreadableImage"))
        onClipboardEmpty: screen.messages.show(qsTrId("scanQrClipboardEmpty"))
    }

    FileDialog {
        id: picker
        objectName: "qrScanFileDialog"
        title: qsTrId("scanQrOpenImage")
        currentFolder: scanner.picturesFolder
        nameFilters: [qsTrId("scanQrImageFilter") + " (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        onAccepted: scanner.openImageFile(selectedFile)
    }

    // Pasting works wherever the focus is on this screen.
    Shortcut {
        sequences: ["Ctrl+V", "Shift+Ins"]
        onActivated: scanner.paste()
    }

    // Without a camera: say so, and offer the other two ways.
    ColumnLayout {
        objectName: "qrScanNoCamera"
        Layout.fillWidth: true
        visible: !screen.cameraShown
        spacing: 16

        IconImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            sourceSize.width: 112
            sourceSize.height: 112
            source: "qrc:/qt/qml/Korvex/icons/camera-off.svg"
            color: KorvexTheme.textOnSurfaceVariant
            Accessible.ignored: true
        }

        Text {
            objectName: "qrScanNoCameraText"
            Layout.fillWidth: true
            text: qsTrId("scanQrNoCamera")
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        QrSourceButtons {
            Layout.fillWidth: true
            busy: scanner.reading
            onPasteRequested: scanner.paste()
            onOpenRequested: picker.open()
        }
    }

    // With a camera: the picture fills the screen under a square frame,
    // the other two ways on a strip below it.
    overlay: Item {
        objectName: "qrScanCameraArea"
        anchors.fill: parent
        visible: screen.cameraShown
        z: 1

        Rectangle {
            id: picture
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: strip.top
            color: "black"
            clip: true

            Loader {
                id: cameraLoader
                anchors.fill: parent
                active: screen.hasCamera
                sourceComponent: QrCameraView {}
            }

            Rectangle {
                anchors.centerIn: parent
                width: 260
                height: 260
                radius: 16
                color: "transparent"
                border.width: 3
                border.color: "white"
                Accessible.ignored: true
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                width: parent.width - 48
                text: qsTrId("scanQrHint")
                color: "white"
                style: Text.Raised
                styleColor: "#99000000"
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            id: strip
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: sources.implicitHeight + 32
            color: KorvexTheme.background

            QrSourceButtons {
                id: sources
                anchors.centerIn: parent
                width: Math.min(480, parent.width - 32)
                busy: scanner.reading
                onPasteRequested: scanner.paste()
                onOpenRequested: picker.open()
            }
        }
    }
}
