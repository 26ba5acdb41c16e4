import QtQuick
import QtQuick.Layouts
import Korvex

// One group of the settings list: a small heading over a card of rows.
ColumnLayout {
    id: section

    property string heading
    default property alias rows: cardColumn.data

    Layout.fillWidth: true
    spacing: 8

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        text: section.heading
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.smallSize
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        color: KorvexTheme.textOnSurfaceVariant
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    KorvexCard {
        Layout.fillWidth: true
        padding: 0

        ColumnLayout {
            id: cardColumn
            width: parent.width
            spacing: 0
        }
    }
}
