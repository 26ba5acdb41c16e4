import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The routing rules screen's categories: a spinner while the first status
// loads, a hint while there is none, else one switch tile per category.
// Pulling the list down asks the engine for a fresh bundle.
Item {
    id: pane
    objectName: "routingCategoriesPane"

    // Where refused switches are told.
    required property TransientMessages messages

    function setEnabled(code, wanted) {
        PolicyProvider.setCategoryEnabledTask(code, wanted).then(error => {
            if (error.length > 0 && pane.visible)
                pane.messages.show(qsTrId("routingRulesToggleFailed").arg(error))
        })
    }

    BusyIndicator {
        objectName: "routingCategoriesSpinner"
        anchors.centerIn: parent
        running: visible
        visible: PolicyProvider.loading && PolicyProvider.categories.count === 0
    }

    Text {
        objectName: "routingNoCategories"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !PolicyProvider.loading && PolicyProvider.categories.count === 0
        text: qsTrId("routingRulesNoCategories")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: list
        objectName: "routingCategoryList"
        anchors.fill: parent
        visible: PolicyProvider.categories.count > 0
        clip: true
        model: PolicyProvider.categories
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < originY - 64) PolicyProvider.refreshInBackground(true)
        delegate: RoutingCategoryTile {
            onSwitched: wanted => pane.setEnabled(code, wanted)
        }
        footer: Item { height: 16 }
        spacing: 0
    }
}
