import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Korvex

// One round key of the PIN keypad, 72 × 72: a digit, or an icon with an
// accessible name.
AbstractButton {
    id: key
    property string iconName: ""

    implicitWidth: 72
    implicitHeight: 72
    // The keyboard goes to the lock screen itself; a key never takes the focus.
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: key.clicked()

    background: Rectangle {
        radius: width / 2
        color: key.down ? KorvexTheme.selectedTint
             : key.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.06)
             : KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.03)
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: key.iconName.length === 0
            text: key.text
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 26
            font.weight: Font.Medium
            color: KorvexTheme.textOnSurface
        }
        IconImage {
            anchors.centerIn: parent
            visible: key.iconName.length > 0
            width: 26
            height: 26
            sourceSize.width: 52
            sourceSize.height: 52
            source: key.iconName.length > 0 ? "qrc:/qt/qml/Korvex/icons/" + key.iconName + ".svg" : ""
            color: KorvexTheme.textOnSurface
            mirror: key.iconName === "backspace" && LocaleProvider.rightToLeft
        }
    }
}
