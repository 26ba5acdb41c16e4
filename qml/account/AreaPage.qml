import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The frame of an account-area screen pushed over the main screen: the
// back arrow, the title, the screen's actions and a refresh button; a ring
// while loading; the content in a column that reloads when pulled down.
Page {
    id: page
    property bool loading: false
    // Shown in place of the content, centred (an empty or failed load).
    property alias stateContent: stateArea.data
    property bool showsState: false
    property alias actions: trailing.data
    // Under the title, shown while loading too.
    property alias banner: bannerSlot.data
    default property alias content: body.data
    readonly property alias messages: messages
    // Asked by the refresh button and by pulling the content down.
    signal refresh()

    background: Rectangle { color: KorvexTheme.background }

    header: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            BackButton {
                id: back
                Layout.leftMargin: 8
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                page: page
                view: page.StackView.view
            }
            PageTitle {
                Layout.fillWidth: true
                Layout.leftMargin: back.visible ? 0 : 16
                text: page.title
            }
            RowLayout {
                id: trailing
                spacing: 4
            }
            IconButton {
                objectName: "areaRefresh"
                Layout.rightMargin: 8
                iconName: "sync"
                iconSize: 20
                tip: qsTrId("ticketsRefresh")
                enabled: !page.loading
                onClicked: page.refresh()
            }
        }
        // Stays in use while the content loads (a choice that reloads it).
        Item {
            id: bannerSlot
            Layout.fillWidth: true
            Layout.bottomMargin: visible ? 8 : 0
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
    }

    BusyIndicator {
        objectName: "areaLoading"
        anchors.centerIn: parent
        running: page.loading
        visible: running
    }

    FocusFollowingFlickable {
        id: flick
        objectName: "areaScroller"
        anchors.fill: parent
        visible: !page.loading
        contentHeight: Math.max(body.implicitHeight + 40, height + 1)
        // Pulled down past its top, the content reloads.
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < originY - 64) page.refresh()

        ColumnLayout {
            id: body
            x: Math.max(16, (flick.width - width) / 2)
            y: 8
            width: Math.min(flick.width - 32, 640)
            spacing: 12
        }

        Item {
            id: stateArea
            visible: page.showsState
            width: Math.min(flick.width - 48, 420)
            height: childrenRect.height
            x: (flick.width - width) / 2
            y: Math.max(24, (flick.height - height) / 2)
        }
    }

    TransientMessages {
        id: messages
    }
}
