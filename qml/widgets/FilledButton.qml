import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Korvex

// The filled button: primary with on-primary text, radius 12, padding 24 by 14;
// destructive uses the error colours (e.g. "Disable kill switch").
Button {
    id: control
    property bool destructive: false
    // An icon from the module's set before the text (after it in
    // right-to-left layouts).
    property string iconName: ""

    readonly property color _fill: destructive ? KorvexTheme.error : KorvexTheme.primary
    readonly property color _ink: destructive ? KorvexTheme.textOnError : KorvexTheme.textOnPrimary

    leftPadding: 24
    rightPadding: 24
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
        color: control._ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 48
        radius: KorvexTheme.buttonRadius
        color: control._fill
        opacity: control.enabled ? (control.down ? 0.85 : 1) : 0.4
        border.width: control.visualFocus ? 2 : 0
        border.color: KorvexTheme.textOnSurface
    }

    IconImage {
        readonly property real textHalf: (control.contentItem as Text).contentWidth / 2
        readonly property real middle: control.contentItem.x + control.contentItem.width / 2
        visible: control.iconName.length > 0 && control.text.length > 0
        width: 20
        height: 20
        sourceSize.width: 40
        sourceSize.height: 40
        anchors.verticalCenter: parent.verticalCenter
        x: control.mirrored ? middle + textHalf + 8 : middle - textHalf - width - 8
        source: visible ? "qrc:/qt/qml/Korvex/icons/" + control.iconName + ".svg" : ""
        color: control._ink
        Accessible.ignored: true
    }
}
