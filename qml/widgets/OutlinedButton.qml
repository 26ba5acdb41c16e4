import QtQuick
import QtQuick.Controls
import Korvex

// The outlined button: primary text, outline border, padding 20 by 14, radius 12.
Button {
    id: control
    leftPadding: 20
    rightPadding: 20
    topPadding: 14
    bottomPadding: 14
    font.family: KorvexTheme.fontFamily
    font.pixelSize: KorvexTheme.bodySize
    font.weight: Font.DemiBold
    // The style capitalises button texts; the catalog's texts are written as shown.
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // Enter and Return act as Space does, as on other desktop buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: KorvexTheme.primary
        opacity: control.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 48
        radius: KorvexTheme.buttonRadius
        color: control.down ? KorvexTheme.selectedTint : "transparent"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? KorvexTheme.primary : KorvexTheme.outline
    }
}
