import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Asks before a server link opened on the desktop adds its server: any
// program or web page can open a link, so nothing is added unasked. Shows
// where the server is, never its key. Closes with true to add it.
ScreenFrame {
    id: screen
    objectName: "linkImportConfirmScreen"
    title: qsTrId("linkImportTitle")
    columnWidth: 400

    // "host:port" of the server the link describes.
    required property string server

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
        text: qsTrId("linkImportTitle")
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
        Layout.fillWidth: true
        text: qsTrId("linkImportBody")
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
        implicitHeight: address.implicitHeight + 28
        radius: KorvexTheme.cardRadius
        color: KorvexTheme.tertiaryContainer

        Text {
            id: address
            objectName: "linkImportServer"
            anchors.fill: parent
            anchors.margins: 14
            text: screen.server
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    FilledButton {
        objectName: "linkImportConfirm"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTrId("linkImportConfirm")
        iconName: "check"
        onClicked: screen.closed(true)
    }

    FlatButton {
        objectName: "linkImportCancel"
        Layout.alignment: Qt.AlignHCenter
        text: qsTrId("cancel")
        onClicked: screen.closed(false)
    }
}
