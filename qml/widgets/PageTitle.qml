import QtQuick
import Korvex

// The title area's text: size 20, weight 700, spacing -0.3, start-aligned.
Text {
    font.family: KorvexTheme.fontFamily
    font.pixelSize: KorvexTheme.titleSize
    font.weight: KorvexTheme.titleWeight
    font.letterSpacing: KorvexTheme.titleLetterSpacing
    color: KorvexTheme.textOnSurface
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
