import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// One answer of a setup assistant question: a radio mark, the label and an
// optional hint; the current answer is outlined in primary.
AbstractButton {
    id: tile

    property string label
    property string hint
    property bool selected: false

    implicitHeight: Math.max(60, implicitContentHeight + topPadding + bottomPadding)
    padding: 14
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.description: hint
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tile.clicked()

    background: Rectangle {
        radius: 14
        color: tile.selected ? KorvexTheme.selectedTint
             : tile.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : KorvexTheme.cardBackground
        border.width: tile.selected ? 2 : 1
        border.color: tile.selected ? KorvexTheme.primary
                    : tile.visualFocus ? KorvexTheme.primary : KorvexTheme.outlineVariant
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            Layout.alignment: tile.hint.length > 0 ? Qt.AlignTop : Qt.AlignVCenter
            Layout.topMargin: tile.hint.length > 0 ? 1 : 0
            implicitWidth: 20
            implicitHeight: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: tile.selected ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: KorvexTheme.primary
                visible: tile.selected
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: tile.label
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: tile.selected ? Font.DemiBold : Font.Medium
                color: KorvexTheme.textOnSurface
            }
            Text {
                Layout.fillWidth: true
                visible: tile.hint.length > 0
                text: tile.hint
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                color: KorvexTheme.textOnSurfaceVariant
            }
        }
    }
}
