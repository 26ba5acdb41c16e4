import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The way to support from the account page: a new request, and the
// requests already sent with their replies.
KorvexCard {
    objectName: "accountSupportCard"
    padding: 0

    contentItem: ColumnLayout {
        spacing: 0

        ActionTile {
            objectName: "supportTile"
            Layout.fillWidth: true
            iconName: "support-agent"
            text: qsTrId("supportTitle")
            subtitle: qsTrId("supportDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.Support)
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "ticketsTile"
            Layout.fillWidth: true
            iconName: "forum"
            text: qsTrId("myTickets")
            subtitle: qsTrId("myTicketsDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.SupportTickets)
        }
    }
}
