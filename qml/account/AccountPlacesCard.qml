import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The account's other places: its traffic, its devices and sign-ins, and
// support with the requests already sent.
KorvexCard {
    objectName: "accountPlacesCard"
    padding: 0

    contentItem: ColumnLayout {
        spacing: 0

        ActionTile {
            objectName: "usageTile"
            Layout.fillWidth: true
            iconName: "data-usage"
            text: qsTrId("statsTitle")
            subtitle: qsTrId("statsTileDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.Usage)
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "devicesTile"
            Layout.fillWidth: true
            iconName: "devices"
            text: qsTrId("myDevices")
            subtitle: qsTrId("myDevicesDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.Devices)
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "sessionsTile"
            Layout.fillWidth: true
            iconName: "lock-clock"
            text: qsTrId("mySessions")
            subtitle: qsTrId("mySessionsDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.Sessions)
        }

        ThinDivider { Layout.fillWidth: true }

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
