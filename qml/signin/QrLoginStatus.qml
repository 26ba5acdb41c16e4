import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One ending of a QR sign-in: an icon, a title, a sentence and the way on.
ColumnLayout {
    id: status

    property string iconName
    property color iconColor: KorvexTheme.textOnSurfaceVariant
    property string title
    property string body
    property string buttonText

    signal activated()

    spacing: 12

    IconImage {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 56
        Layout.preferredHeight: 56
        sourceSize.width: 112
        sourceSize.height: 112
        source: "qrc:/qt/qml/Korvex/icons/" + status.iconName + ".svg"
        color: status.iconColor
        Accessible.ignored: true
    }

    Text {
        Layout.fillWidth: true
        text: status.title
        color: KorvexTheme.textOnSurface
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Text {
        Layout.fillWidth: true
        text: status.body
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FilledButton {
        objectName: "qrLoginAction"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: status.buttonText
        onClicked: status.activated()
    }
}
