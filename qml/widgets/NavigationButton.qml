import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Korvex

// One destination of the rail or the bottom bar: icon over (or beside) its
// label; primary when selected, muted otherwise.
AbstractButton {
    id: destination
    property string iconSource
    property string selectedIconSource
    property bool selected: false
    property bool horizontal: false

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: selected
    Accessible.onPressAction: destination.clicked()
    Keys.onReturnPressed: destination.clicked()
    Keys.onEnterPressed: destination.clicked()
    focusPolicy: Qt.StrongFocus
    implicitHeight: horizontal ? 48 : 64
    implicitWidth: horizontal ? 180 : 80

    background: Rectangle {
        radius: destination.horizontal ? 24 : 16
        color: destination.selected ? KorvexTheme.selectedTint : "transparent"
        border.width: destination.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
    }
    contentItem: Item {
        Grid {
            columns: destination.horizontal ? 2 : 1
            spacing: destination.horizontal ? 12 : 4
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: destination.horizontal ? undefined : parent.horizontalCenter
            anchors.left: destination.horizontal ? parent.left : undefined
            anchors.leftMargin: 16

            // Tinted like the label, so the icons show in the dark theme too.
            IconImage {
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
                source: destination.selected && destination.selectedIconSource.length > 0
                        ? destination.selectedIconSource : destination.iconSource
                color: destination.selected ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
                visible: destination.iconSource.length > 0
            }
            Text {
                text: destination.text
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 12
                font.weight: destination.selected ? Font.DemiBold : Font.Medium
                color: destination.selected ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
                elide: Text.ElideRight
            }
        }
    }
}
