import QtQuick
import QtQuick.Controls
import Korvex
import Korvex.Widgets
import Korvex.Support

// The user's tickets, newest activity as the server orders them. Pulling
// down reloads, and so does coming back from a thread.
Page {
    id: screen
    objectName: "supportTicketsScreen"
    title: qsTrId("myTickets")
    background: Rectangle { color: KorvexTheme.background }

    readonly property alias tickets: tickets

    SupportTicketListModel {
        id: tickets
        provider: SupportProvider
    }

    Component.onCompleted: tickets.reload()
    // Back from a thread: a reply may have changed the ticket.
    StackView.onActivated: if (_shownOnce) tickets.reload(); else _shownOnce = true
    property bool _shownOnce: false

    header: ScreenHeader {
        page: screen
        title: screen.title
        IconButton {
            objectName: "ticketsRefresh"
            iconName: "sync"
            iconSize: 20
            tip: qsTrId("ticketsRefresh")
            onClicked: tickets.reload()
        }
    }

    BusyIndicator {
        objectName: "ticketsLoading"
        anchors.centerIn: parent
        running: tickets.loading
        visible: running
    }

    ListView {
        id: list
        objectName: "ticketsList"
        anchors.fill: parent
        anchors.margins: 16
        visible: !tickets.loading
        model: tickets
        spacing: 10
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < originY - 64) tickets.reload()
        ScrollBar.vertical: ScrollBar {}

        delegate: TicketCard {
            width: ListView.view.width
            onClicked: Navigation.pushWith(Navigation.TicketThread, {ticketId: ticketId})
        }
    }

    TicketsState {
        objectName: "ticketsState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !tickets.loading && (tickets.failed || list.count === 0)
        iconName: tickets.failed ? "error" : "forum"
        iconColor: tickets.failed ? KorvexTheme.error : KorvexTheme.textOnSurfaceVariant
        text: tickets.failed ? qsTrId("ticketsListError") : qsTrId("ticketsEmpty")
    }
}
