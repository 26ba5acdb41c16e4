import QtQuick
import QtQuick.Controls
import Korvex

// The wide layout's navigation: always extended, at least 196 wide, headed by
// the product mark and name. destinations: [{label, icon, selectedIcon}].
Rectangle {
    id: rail
    property var destinations: []
    property int currentIndex: 0
    property string markSource
    signal activated(int index)

    implicitWidth: 196
    color: KorvexTheme.background

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4

        Row {
            height: 56
            spacing: 8
            leftPadding: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                height: 28
                width: 28
                sourceSize.width: 28
                sourceSize.height: 28
                source: rail.markSource
                visible: rail.markSource.length > 0
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Korvex"
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 18
                font.bold: true
                color: KorvexTheme.textOnSurface
            }
        }

        Repeater {
            // Delegates cannot see this file's ids: what they show comes with
            // the model and their clicks are wired here.
            model: rail.destinations.map((d, i) => ({ label: d.label, icon: d.icon || "", selectedIcon: d.selectedIcon || "",
                                                        selected: i === rail.currentIndex, width: rail.width - 16 }))
            onItemAdded: (index, item) => item.clicked.connect(() => rail.activated(index))
            delegate: NavigationButton {
                required property int index
                required property var modelData
                width: modelData.width
                horizontal: true
                text: modelData.label
                iconSource: modelData.icon
                selectedIconSource: modelData.selectedIcon
                selected: modelData.selected
                objectName: "railDestination" + index
            }
        }
    }
}
