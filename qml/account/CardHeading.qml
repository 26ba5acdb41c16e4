import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// The first line of an account-area card: an icon in the primary colour
// and the card's title in bold.
RowLayout {
    id: heading
    property string iconName
    property color iconColor: KorvexTheme.primary
    property string text

    Layout.fillWidth: true
    spacing: 10

    IconImage {
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        sourceSize.width: 44
        sourceSize.height: 44
        source: "qrc:/qt/qml/Korvex/icons/" + heading.iconName + ".svg"
        color: heading.iconColor
    }
    Text {
        Layout.fillWidth: true
        text: heading.text
        elide: Text.ElideRight
        color: KorvexTheme.textOnSurface
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
