import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The way to the subscription and to the referral programme.
KorvexCard {
    objectName: "accountSubscriptionCard"
    padding: 0

    contentItem: ColumnLayout {
        spacing: 0

        ActionTile {
            objectName: "subscriptionTile"
            Layout.fillWidth: true
            iconName: "credit-card"
            text: qsTrId("manageSubscription")
            subtitle: qsTrId("manageSubscriptionDesc")
            chevron: true
            onClicked: Navigation.push(Navigation.Subscription)
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "referralTile"
            Layout.fillWidth: true
            iconName: "gift"
            text: qsTrId("referralTitle")
            subtitle: qsTrId("referralTileSubtitle")
            chevron: true
            onClicked: Navigation.push(Navigation.Referral)
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "referralStatsTile"
            Layout.fillWidth: true
            iconName: "bar-chart"
            text: qsTrId("referralStatsTitle")
            subtitle: qsTrId("referralStatsTileSubtitle")
            chevron: true
            onClicked: Navigation.push(Navigation.ReferralStats)
        }
    }
}
