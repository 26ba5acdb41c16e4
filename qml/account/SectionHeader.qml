import QtQuick
import QtQuick.Layouts
import Korvex

// A small muted heading over a group of cards.
Text {
    Layout.fillWidth: true
    Layout.topMargin: 12
    Layout.leftMargin: 4
    horizontalAlignment: Text.AlignLeft
    color: KorvexTheme.textOnSurfaceVariant
    font.family: KorvexTheme.fontFamily
    font.pixelSize: 13
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
