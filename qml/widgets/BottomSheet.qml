import QtQuick
import QtQuick.Controls
import Korvex

// A sheet rising from the bottom of the window: a small drag bar, a title,
// then its content. Dragging the bar down or tapping outside closes it.
Popup {
    id: sheet
    property string title: ""
    default property alias content: body.data

    parent: Overlay.overlay
    modal: true
    width: Math.min(parent ? parent.width : 480, 560)
    x: ((parent ? parent.width : width) - width) / 2
    y: (parent ? parent.height : height) - height
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition { NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 180 } }

    background: Rectangle {
        color: KorvexTheme.surface
        radius: 20
        // Square bottom corners: the sheet meets the window edge.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: parent.color }
    }

    Column {
        width: sheet.width
        spacing: 8
        bottomPadding: 16

        Item {
            width: parent.width
            height: 24
            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 4
                radius: 2
                color: KorvexTheme.outline
            }
            DragHandler {
                target: null
                xAxis.enabled: false
                onActiveChanged: {
                    if (!active && centroid.scenePosition.y - centroid.scenePressPosition.y > 60)
                        sheet.close()
                }
            }
        }
        Text {
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            text: sheet.title
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.Bold
            color: KorvexTheme.textOnSurface
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Column {
            id: body
            width: parent.width
        }
    }
}
