import QtQuick
import QtQuick.Layouts
import Korvex

// A thin rule on either side of a short caption, between the form and the
// other ways in.
RowLayout {
    id: divider
    property alias text: caption.text
    spacing: 12

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: KorvexTheme.outlineVariant
    }

    Text {
        id: caption
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.smallSize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: KorvexTheme.outlineVariant
    }
}
