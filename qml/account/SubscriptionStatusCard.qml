import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The subscription as the server reports it: the plan and its status, the
// renewal date, auto-renewal and the billing cycle, a warning when the paid
// time runs out soon, and the way to the billing pages. Without one, the
// free plan and the way to the plans.
KorvexCard {
    id: card
    objectName: "subscriptionStatusCard"
    required property SubscriptionModel model

    // qmllint disable unqualified
    readonly property color tone: model.statusTone === SubscriptionStatus.Error ? KorvexTheme.error
                                : model.statusTone === SubscriptionStatus.Warning ? KorvexTheme.orange
                                : KorvexTheme.primary
    // qmllint enable unqualified

    padding: 18

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        // ---- without a subscription ----
        CardHeading {
            visible: !card.model.hasSubscription
            iconName: "premium"
            text: qsTrId("subscriptionFree")
        }
        MutedText {
            visible: !card.model.hasSubscription
            text: qsTrId("subscriptionFreeBody")
        }

        // ---- with one ----
        RowLayout {
            visible: card.model.hasSubscription
            Layout.fillWidth: true
            spacing: 10
            IconImage {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: "qrc:/qt/qml/Korvex/icons/premium.svg"
                color: card.tone
            }
            Text {
                objectName: "subscriptionPlan"
                Layout.fillWidth: true
                text: card.model.planCode
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            StatusPill {
                objectName: "subscriptionStatusPill"
                text: card.model.statusLabel
                tone: card.tone
            }
        }
        DetailRow {
            objectName: "subscriptionEnds"
            visible: card.model.hasSubscription
            iconName: "clock"
            label: qsTrId("subscriptionExpiresAt")
            value: card.model.endDate
            valueColor: card.model.endingSoon ? KorvexTheme.orange : KorvexTheme.textOnSurface
            strong: card.model.endingSoon
        }
        DetailRow {
            visible: card.model.hasSubscription
            iconName: "repeat"
            label: qsTrId("subscriptionRenewal")
            value: card.model.autoRenew ? qsTrId("subscriptionAutoRenewOn") : qsTrId("subscriptionAutoRenewOff")
        }
        DetailRow {
            visible: card.model.hasSubscription
            iconName: "calendar"
            label: qsTrId("subscriptionCycle")
            value: card.model.cycleMonths + " " + qsTrId("subscriptionMonths")
        }

        Rectangle {
            objectName: "subscriptionWarning"
            visible: card.model.endingSoon
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 24
            radius: 8
            color: KorvexTheme.withAlpha(KorvexTheme.orange, 0.12)
            Accessible.role: Accessible.StaticText
            Accessible.name: card.model.warningText
            RowLayout {
                id: warning
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                IconImage {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    sourceSize.width: 40
                    sourceSize.height: 40
                    source: "qrc:/qt/qml/Korvex/icons/warning.svg"
                    color: KorvexTheme.orange
                }
                Text {
                    Layout.fillWidth: true
                    text: card.model.warningText
                    wrapMode: Text.Wrap
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.bodySize
                }
            }
        }

        FilledButton {
            objectName: "subscriptionOpenBilling"
            Layout.fillWidth: true
            Layout.topMargin: 4
            iconName: "open-in-browser"
            text: card.model.hasSubscription ? qsTrId("manageSubscription") : qsTrId("subscriptionUpgrade")
            enabled: !card.model.opening
            onClicked: card.model.openCabinet()
        }
    }
}
