pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// How the referral programme went: the friends invited, the rewards
// pending and granted, and each friend with their reward.
AreaPage {
    id: screen
    objectName: "referralStatsScreen"
    title: qsTrId("referralStatsTitle")

    readonly property alias referrals: referrals

    loading: referrals.loading
    showsState: !referrals.loading && !referrals.loaded
    onRefresh: referrals.reload()

    ReferralsModel {
        id: referrals
        account: AccountProvider
        language: LocaleProvider.language
    }

    Component.onCompleted: referrals.reload()

    RowLayout {
        Layout.fillWidth: true
        visible: referrals.loaded
        spacing: 10
        Repeater {
            model: [
                { name: "referralInvited", value: referrals.invitedCount, label: qsTrId("referralStatsInvited") },
                { name: "referralPending", value: referrals.pendingRewards, label: qsTrId("referralStatsPending") },
                { name: "referralGranted", value: referrals.grantedRewards, label: qsTrId("referralStatsGranted") },
            ]
            delegate: KorvexCard {
                id: statCard
                required property var modelData
                objectName: statCard.modelData.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                padding: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: statCard.modelData.label + ": " + statCard.modelData.value
                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 4
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: statCard.modelData.value
                        color: KorvexTheme.textOnSurface
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: 26
                        font.weight: Font.Bold
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: statCard.modelData.label
                        elide: Text.ElideRight
                        color: KorvexTheme.textOnSurfaceVariant
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                    }
                }
            }
        }
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: referrals.loaded
        text: qsTrId("referralInvitedHeader")
        color: KorvexTheme.textOnSurface
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    KorvexCard {
        objectName: "referralInvitedCard"
        Layout.fillWidth: true
        visible: referrals.loaded
        padding: 6

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            MutedText {
                objectName: "referralEmpty"
                Layout.margins: 16
                visible: invitedRows.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("referralEmpty")
            }

            Repeater {
                id: invitedRows
                objectName: "invitedRows"
                model: referrals.invited
                delegate: InvitedFriendRow {
                    Layout.fillWidth: true
                }
            }
        }
    }

    stateContent: AreaState {
        objectName: "referralStatsState"
        iconName: "cloud-off"
        iconSize: 48
        text: qsTrId("referralLoadError")
        actionText: qsTrId("referralRetry")
        onAction: referrals.reload()
    }
}
