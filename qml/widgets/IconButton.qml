import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Korvex

// An icon-only button: the icon from the module's set, a tooltip, and the
// tooltip as its accessible name. Direction icons flip with the layout.
ToolButton {
    id: control

    property string iconName
    property color iconColor: KorvexTheme.textOnSurfaceVariant
    property int iconSize: 22
    property string tip
    property bool mirrorIcon: false

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    focusPolicy: Qt.StrongFocus
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 500
    Accessible.role: Accessible.Button
    Accessible.name: tip
    Accessible.onPressAction: control.clicked()

    contentItem: Item {
        IconImage {
            anchors.centerIn: parent
            width: control.iconSize
            height: control.iconSize
            sourceSize.width: control.iconSize * 2
            sourceSize.height: control.iconSize * 2
            source: "qrc:/qt/qml/Korvex/icons/" + control.iconName + ".svg"
            color: control.iconColor
            mirror: control.mirrorIcon && control.mirrored
            opacity: control.enabled ? 1 : 0.4
        }
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? KorvexTheme.selectedTint
             : control.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.06) : "transparent"
        border.width: control.visualFocus ? 1.5 : 0
        border.color: KorvexTheme.primary
    }
}
