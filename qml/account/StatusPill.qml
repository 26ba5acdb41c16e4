import QtQuick
import Korvex

// A small word in a colour on that colour at 12 %: a status or a mark.
Rectangle {
    id: pill
    property alias text: label.text
    property color tone: KorvexTheme.primary

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: KorvexTheme.withAlpha(tone, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        color: pill.tone
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.4
    }
}
