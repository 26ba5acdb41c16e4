import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The Routes page's policies view: the engine's policy categories with a
// switch each, and the domains the user sends straight past the VPN. Domain
// changes reach a running tunnel by reconnecting it.
FocusFollowingFlickable {
    id: view
    objectName: "policiesView"
    contentHeight: column.implicitHeight + 16

    readonly property alias domainDialog: domainDialog
    readonly property alias messages: messages
    readonly property bool emptyState: !PolicyProvider.active && PolicyProvider.categories.count === 0
                                       && SplitTunnelProvider.excludedDomains.length === 0

    // The dialog for a new domain (none) or in place of `replace`.
    function addBypass(replace) {
        domainDialog.openFor(replace)
    }

    function removeBypass(domain) {
        SplitTunnelProvider.removeExcludedDomain(domain)
        applyBypass()
    }

    // The tunnel reads the split rules when it starts, so a running one is
    // restarted for a domain change to count.
    function applyBypass() {
        // The linter of this Qt release cannot reach the TunnelState enum.
        // qmllint disable unqualified
        const state = TunnelProvider.state
        if (state !== TunnelState.Connected && state !== TunnelState.Connecting)
            return
        // qmllint enable unqualified
        messages.show(qsTrId("policiesReconnecting"), 2000)
        TunnelProvider.disconnect().then(() => TunnelProvider.connect())
    }

    // Right after the first frame, so the view shows before the engine answers.
    Timer {
        running: true
        interval: 0
        onTriggered: PolicyProvider.refreshInBackground(false)
    }

    ColumnLayout {
        id: column
        width: Math.min(view.width, 720)
        spacing: 10

        Rectangle {
            objectName: "policiesIntro"
            Layout.fillWidth: true
            implicitHeight: intro.implicitHeight + 28
            radius: 12
            color: KorvexTheme.cardBackground
            Rectangle {
                width: 3
                height: parent.height - 16
                radius: 1.5
                anchors.left: parent.left
                anchors.leftMargin: 0
                anchors.verticalCenter: parent.verticalCenter
                color: "#00E676"
            }
            Text {
                id: intro
                anchors.fill: parent
                anchors.margins: 14
                anchors.leftMargin: 16
                textFormat: Text.StyledText
                text: "<b>" + qsTrId("policiesIntroTitle") + "</b> " + qsTrId("policiesIntroBody")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTrId("policiesIntroTitle") + " " + qsTrId("policiesIntroBody")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTrId("policiesRules")
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            FlatButton {
                objectName: "policiesAddRule"
                text: qsTrId("policiesAddRule")
                onClicked: view.addBypass("")
            }
            FlatButton {
                objectName: "policiesExpert"
                text: qsTrId("policiesExpert")
                onClicked: Navigation.push(Navigation.RoutingRules)
            }
        }

        Text {
            objectName: "policiesEmpty"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            visible: view.emptyState
            text: qsTrId("policiesEmpty")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        // The linter of this Qt release cannot follow ids into delegates.
        // qmllint disable unqualified
        Repeater {
            model: PolicyProvider.categories
            delegate: PolicyRow {
                id: categoryRow
                objectName: "policyRow_" + code
                required property string code
                required property string title
                required property string description
                required property bool effectivelyOn
                required property int effectiveActionKind
                required property string icon

                Layout.fillWidth: true
                iconName: icon
                caption: categoryRow.title
                subtitle: description
                kind: effectiveActionKind

                KorvexSwitch {
                    id: categorySwitch
                    objectName: "categorySwitch_" + categoryRow.code
                    text: categoryRow.title
                    checked: categoryRow.effectivelyOn
                    Accessible.description: categoryRow.description
                    // The switch follows the engine: it moves once the refresh
                    // after an accepted change brings the new state.
                    onToggled: {
                        const wanted = checked
                        checked = Qt.binding(() => categoryRow.effectivelyOn)
                        PolicyProvider.setCategoryEnabledTask(categoryRow.code, wanted)
                    }
                    // The row shows the title already.
                    contentItem: Item {}
                    implicitWidth: indicator.implicitWidth + leftPadding + rightPadding
                }
            }
        }

        Repeater {
            model: SplitTunnelProvider.excludedDomains
            delegate: PolicyRow {
                id: domainRow
                required property string modelData
                objectName: "directRow_" + modelData

                Layout.fillWidth: true
                iconName: "globe"
                caption: modelData
                subtitle: qsTrId("policiesBypassesVpn")
                kind: PolicyAction.Bypass

                IconButton {
                    objectName: "editDomain"
                    iconName: "edit"
                    iconSize: 18
                    tip: qsTrId("policiesEditDomain").arg(domainRow.modelData)
                    onClicked: view.addBypass(domainRow.modelData)
                }
                IconButton {
                    objectName: "removeDomain"
                    iconName: "close"
                    iconSize: 18
                    tip: qsTrId("policiesRemoveDomain").arg(domainRow.modelData)
                    onClicked: view.removeBypass(domainRow.modelData)
                }
            }
        }

        // qmllint enable unqualified

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 16
            Repeater {
                model: [
                    { icon: "globe", text: qsTrId("policiesViaVpn"), tone: KorvexTheme.textOnSurface },
                    { icon: "arrow-ne", text: qsTrId("policiesDirect"), tone: KorvexTheme.textOnSurfaceVariant },
                    { icon: "block", text: qsTrId("policiesBlock"), tone: KorvexTheme.error }
                ]
                delegate: Row {
                    id: legendEntry
                    required property var modelData
                    spacing: 6
                    IconImage {
                        width: 14
                        height: 14
                        anchors.verticalCenter: parent.verticalCenter
                        sourceSize.width: 28
                        sourceSize.height: 28
                        source: "qrc:/qt/qml/Korvex/icons/" + legendEntry.modelData.icon + ".svg"
                        color: legendEntry.modelData.tone
                    }
                    Text {
                        text: legendEntry.modelData.text
                        color: legendEntry.modelData.tone
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                    }
                }
            }
        }
    }

    DirectDomainDialog {
        id: domainDialog
        parent: Overlay.overlay
        onChosen: (domain, replacing) => {
            if (replacing.length > 0 && domain !== replacing)
                SplitTunnelProvider.removeExcludedDomain(replacing)
            SplitTunnelProvider.addExcludedDomain(domain)
            view.applyBypass()
        }
    }

    TransientMessages {
        id: messages
        objectName: "policiesMessages"
        parent: view
    }
}
