import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The connect page's top line: the product name in the narrow layout (the
// rail carries it in the wide one), then QR import and the setup assistant.
RowLayout {
    id: header

    required property bool wide

    signal scanQr()
    signal setupAssistant()

    implicitHeight: 44
    spacing: 10

    Image {
        visible: !header.wide
        Layout.preferredWidth: 34
        Layout.preferredHeight: 34
        sourceSize.width: 68
        sourceSize.height: 68
        source: "qrc:/qt/qml/Korvex/icons/mark.svg"
        Accessible.ignored: true
    }

    Label {
        objectName: "headerTitle"
        visible: !header.wide
        Layout.fillWidth: true
        text: "Korvex"
        elide: Text.ElideRight
        color: KorvexTheme.textOnSurface
        font.pixelSize: 22
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item { Layout.fillWidth: true; visible: header.wide }

    IconButton {
        objectName: "scanQrButton"
        iconName: "qr"
        tip: qsTrId("scanQr")
        onClicked: header.scanQr()
    }

    IconButton {
        objectName: "setupAssistantButton"
        iconName: "wand"
        tip: qsTrId("setupAssistantCardTitle")
        onClicked: header.setupAssistant()
    }
}
