import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The header of a country's card: flag, name and code, score, node count and
// best latency, the check when the country itself is chosen, and the expand
// control when the plan lets the user pick a server here.
AbstractButton {
    id: header
    required property string code
    required property string name
    required property int nodeCount
    required property int bestScore
    // -1 while no probe of the country worked.
    required property int bestLatency
    required property bool selected
    required property bool canExpand
    required property bool expanded
    signal toggleRequested()
    // Tab past the expand control, or Backtab before the header.
    signal leaveRequested(bool forward)

    // The expand control is the header's own child, so the next stop of the
    // focus chain.
    function focusExpandControl(reason) {
        nextItemInFocusChain(true).forceActiveFocus(reason)
    }

    readonly property string nodesText: qsTrId("locationsNodeCount", nodeCount)

    implicitHeight: 64
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: code.toUpperCase() + ", " + nodesText
                            + (bestLatency >= 0 ? ", " + bestLatency + " ms" : "")
                            + (selected ? ", " + qsTrId("selected") : "")
    Accessible.onPressAction: header.clicked()
    Keys.onReturnPressed: header.clicked()
    Keys.onTabPressed: event => {
        event.accepted = true
        if (canExpand)
            focusExpandControl(Qt.TabFocusReason)
        else
            leaveRequested(true)
    }
    Keys.onBacktabPressed: event => {
        event.accepted = true
        leaveRequested(false)
    }

    background: Rectangle {
        radius: KorvexTheme.cardRadius
        color: header.down ? KorvexTheme.selectedTint : header.hovered ? KorvexTheme.withAlpha(KorvexTheme.primary, 0.04) : "transparent"
        border.width: header.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 12

        CountryFlag {
            Layout.leftMargin: 16
            Layout.preferredWidth: 26
            Layout.preferredHeight: 18
            code: header.code.toUpperCase()
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    Layout.preferredWidth: implicitWidth
                    Layout.minimumWidth: 0
                    text: header.name
                    horizontalAlignment: Text.AlignLeft
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    text: header.code.toUpperCase()
                    color: KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
                Item { Layout.fillWidth: true }
            }

            RowLayout {
                spacing: 6
                ScoreDot { score: header.bestScore }
                Text {
                    text: header.nodesText
                    color: KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.smallSize
                }
                PingChip {
                    objectName: "bestPingChip"
                    visible: header.bestLatency >= 0
                    latency: header.bestLatency
                }
            }
        }

        IconImage {
            objectName: "countryCheck"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            sourceSize.width: 18
            sourceSize.height: 18
            source: "qrc:/qt/qml/Korvex/icons/check.svg"
            color: "#00E676"
            visible: header.selected
        }

        ToolButton {
            objectName: "expandButton"
            Layout.rightMargin: 6
            visible: header.canExpand
            icon.source: header.expanded ? "qrc:/qt/qml/Korvex/icons/expand-less.svg"
                                         : "qrc:/qt/qml/Korvex/icons/expand-more.svg"
            icon.color: KorvexTheme.textOnSurfaceVariant
            icon.width: 22
            icon.height: 22
            onClicked: header.toggleRequested()
            Keys.onTabPressed: event => {
                event.accepted = true
                header.leaveRequested(true)
            }
            Keys.onBacktabPressed: event => {
                event.accepted = true
                header.forceActiveFocus(Qt.BacktabFocusReason)
            }
            Accessible.role: Accessible.Button
            Accessible.name: header.expanded ? qsTrId("collapse") : qsTrId("expand")
            Accessible.description: header.name
            Accessible.onPressAction: header.toggleRequested()
        }

        Item {
            visible: !header.canExpand
            Layout.preferredWidth: 8
        }
    }
}
