import QtQuick
import QtQuick.Controls
import Korvex

// The narrow layout's bottom navigation, on the page background.
Rectangle {
    id: bar
    property var destinations: []
    property int currentIndex: 0
    signal activated(int index)

    implicitHeight: 72
    color: KorvexTheme.background

    ThinDivider { anchors.top: parent.top; width: parent.width }

    Row {
        anchors.fill: parent
        anchors.topMargin: 4
        Repeater {
            // Delegates cannot see this file's ids: what they show comes with
            // the model and their clicks are wired here.
            model: bar.destinations.map((d, i) => ({ label: d.label, icon: d.icon || "", selectedIcon: d.selectedIcon || "",
                                                        selected: i === bar.currentIndex, width: bar.width / Math.max(1, bar.destinations.length) }))
            onItemAdded: (index, item) => item.clicked.connect(() => bar.activated(index))
            delegate: NavigationButton {
                required property int index
                required property var modelData
                width: modelData.width
                horizontal: false
                text: modelData.label
                iconSource: modelData.icon
                selectedIconSource: modelData.selectedIcon
                selected: modelData.selected
                objectName: "barDestination" + index
            }
        }
    }
}
