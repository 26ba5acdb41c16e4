import QtQuick
import QtQuick.Controls
import Korvex

// Segmented buttons: selected segment primary at 12 % with primary text,
// the others transparent with muted text.
Rectangle {
    id: segments
    property var options: []
    property int currentIndex: 0
    signal activated(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: 40
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: KorvexTheme.outline

    Row {
        id: row
        anchors.fill: parent
        Repeater {
            // Everything a segment shows comes in with the model, and its
            // clicks are wired here: delegates cannot see this file's ids.
            model: segments.options.map((label, i) => ({ label: label, selected: i === segments.currentIndex,
                                                         width: segments.width / Math.max(1, segments.options.length),
                                                         height: segments.height, radius: segments.radius }))
            onItemAdded: (index, item) => item.clicked.connect(() => {
                segments.currentIndex = index
                segments.activated(index)
            })
            delegate: AbstractButton {
                id: segment
                required property var modelData
                objectName: "segment_" + modelData.label
                width: modelData.width
                height: modelData.height
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                Accessible.checked: modelData.selected
                Accessible.onPressAction: segment.clicked()
                focusPolicy: Qt.StrongFocus
                Keys.onReturnPressed: segment.clicked()
                Keys.onEnterPressed: segment.clicked()
                background: Rectangle {
                    radius: segment.modelData.radius
                    color: segment.modelData.selected ? KorvexTheme.selectedTint : "transparent"
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: KorvexTheme.primary
                }
                contentItem: Text {
                    text: segment.modelData.label
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 13
                    font.weight: segment.modelData.selected ? Font.DemiBold : Font.Medium
                    color: segment.modelData.selected ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
