import QtQuick
import QtQuick.Controls
import Korvex

// The text button: primary (or error when destructive), size 14, weight 600.
Button {
    id: control
    property bool destructive: false

    flat: true
    leftPadding: 12
    rightPadding: 12
    font.family: KorvexTheme.fontFamily
    font.pixelSize: 14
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
        color: control.destructive ? KorvexTheme.error : KorvexTheme.primary
        opacity: control.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 40
        radius: KorvexTheme.buttonRadius
        color: control.down ? KorvexTheme.selectedTint : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: KorvexTheme.primary
    }
}
