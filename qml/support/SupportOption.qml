import QtQuick
import QtQuick.Controls
import Korvex

// A check box of the support form with a line of explanation under its
// title; both wrap beside the box.
CheckBox {
    id: option
    property string subtitle

    Accessible.name: text
    Accessible.description: subtitle

    contentItem: Column {
        leftPadding: option.mirrored ? 0 : option.indicator.width + option.spacing
        rightPadding: option.mirrored ? option.indicator.width + option.spacing : 0
        spacing: 2
        Text {
            width: parent.width - parent.leftPadding - parent.rightPadding
            text: option.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: KorvexTheme.textOnSurface
            opacity: option.enabled ? 1 : 0.6
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width - parent.leftPadding - parent.rightPadding
            text: option.subtitle
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
            lineHeight: 1.2
        }
    }
}
