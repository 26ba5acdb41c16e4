import QtQuick
import QtQuick.Layouts
import Korvex

// A line of secondary text in an account-area card, read out as it is.
Text {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    color: KorvexTheme.textOnSurfaceVariant
    font.family: KorvexTheme.fontFamily
    font.pixelSize: KorvexTheme.bodySize
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
