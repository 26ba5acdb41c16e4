import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The expert view of traffic routing: how many rules are in force, why the
// policy is inactive when it is, every category with its switch, and the
// user's own domain rules. While it is open the policy is polled faster;
// closing it ends the polling.
Page {
    id: screen
    objectName: "routingRulesScreen"
    title: qsTrId("routingRulesTitle")
    background: Rectangle { color: KorvexTheme.background }

    Component.onCompleted: {
        PolicyProvider.refreshInBackground(false)
        PolicyProvider.startPolling()
    }
    Component.onDestruction: PolicyProvider.stopPolling()

    header: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.leftMargin: back.visible ? 8 : 16
            Layout.rightMargin: 8
            spacing: 4
            BackButton {
                id: back
                page: screen
                view: screen.StackView.view
            }
            Label {
                Layout.fillWidth: true
                text: screen.title
                color: KorvexTheme.textOnSurface
                font.pixelSize: 20
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                Accessible.role: Accessible.Heading
            }
            IconButton {
                objectName: "routingRefresh"
                iconName: "sync"
                tip: qsTrId("routingRulesRefresh")
                enabled: !PolicyProvider.loading
                onClicked: PolicyProvider.refreshInBackground(true)
            }
        }
        KorvexTabBar {
            id: tabs
            objectName: "routingTabs"
            Layout.fillWidth: true
            KorvexTabButton {
                objectName: "routingCategoriesTab"
                text: qsTrId("routingRulesCategories")
            }
            KorvexTabButton {
                objectName: "routingPersonalTab"
                text: qsTrId("routingRulesPersonal")
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "routingCounter"
            Layout.fillWidth: true
            implicitHeight: counterRow.implicitHeight + 24
            color: KorvexTheme.surfaceContainerHighest
            Accessible.role: Accessible.StaticText
            Accessible.name: PolicyProvider.rulesInForce + " " + qsTrId("routingRulesActive")

            RowLayout {
                id: counterRow
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                IconImage {
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26
                    sourceSize.width: 52
                    sourceSize.height: 52
                    source: "qrc:/qt/qml/Korvex/icons/shield.svg"
                    color: KorvexTheme.primary
                }
                Text {
                    objectName: "routingCounterNumber"
                    text: PolicyProvider.rulesInForce
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 28
                    font.weight: Font.Bold
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTrId("routingRulesActive")
                    horizontalAlignment: Text.AlignLeft
                    color: KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.bodySize
                }
            }
        }

        RoutingStrip {
            objectName: "routingReasonStrip"
            Layout.fillWidth: true
            visible: !PolicyProvider.active
            color: KorvexTheme.secondaryContainer
            tone: KorvexTheme.textOnSecondaryContainer
            iconName: "shield-alert"
            text: PolicyProvider.inactiveReason === PolicyProvider.NotStarted ? qsTrId("routingRulesNotStarted")
                  : PolicyProvider.inactiveReason === PolicyProvider.NoUrl ? qsTrId("routingRulesNoUrl")
                  : qsTrId("routingRulesInactive")
        }

        RoutingStrip {
            objectName: "routingErrorStrip"
            Layout.fillWidth: true
            visible: PolicyProvider.lastError.length > 0
            color: KorvexTheme.errorContainer
            tone: KorvexTheme.textOnErrorContainer
            iconName: "error"
            text: PolicyProvider.lastError
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            RoutingCategoriesPane { messages: messages }
            RoutingPersonalPane { messages: messages }
        }
    }

    TransientMessages {
        id: messages
        objectName: "routingMessages"
    }
}
