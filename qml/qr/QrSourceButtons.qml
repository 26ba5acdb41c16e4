import QtQuick
import QtQuick.Layouts
import Korvex.Widgets

// The two sources a desktop has besides a camera: the clipboard and an
// image file. A link copied as text works as well as a picture.
RowLayout {
    id: row

    property bool busy: false

    signal pasteRequested()
    signal openRequested()

    spacing: 12

    OutlinedButton {
        objectName: "qrScanPaste"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        enabled: !row.busy
        text: qsTrId("scanQrPaste")
        onClicked: row.pasteRequested()
    }

    OutlinedButton {
        objectName: "qrScanOpenImage"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        enabled: !row.busy
        text: qsTrId("scanQrOpenImage")
        onClicked: row.openRequested()
    }
}
