import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One policy category on the routing rules screen: its switch, name and
// default action, description, rule count, and a way back to the service's
// choice while the user has overridden it. Clicking anywhere on the tile
// turns the switch, as on a settings row.
Rectangle {
    id: tile

    required property string code
    required property string title
    required property string description
    required property bool effectivelyOn
    required property bool hasOverride
    required property string defaultAction
    required property int defaultActionKind
    required property int ruleCount

    // The user turned the switch; the pane asks the model.
    signal switched(bool wanted)

    readonly property bool threeLines: hasOverride || description.length > 0

    objectName: "categoryTile_" + code
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(threeLines ? 88 : 64, content.implicitHeight + 20)
    color: hover.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : "transparent"

    HoverHandler { id: hover }
    TapHandler {
        onTapped: {
            toggle.toggle()
            toggle.toggled()
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Text {
                    objectName: "categoryTitle_" + tile.code
                    Layout.fillWidth: implicitWidth > width
                    Layout.maximumWidth: implicitWidth
                    text: tile.title
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.bodySize + 1
                    font.weight: Font.DemiBold
                }
                ActionChip {
                    action: tile.defaultAction
                    kind: tile.defaultActionKind
                }
                Item { Layout.fillWidth: true }
            }
            Text {
                Layout.fillWidth: true
                visible: tile.description.length > 0
                text: tile.description
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize + 1
            }
            Text {
                objectName: "ruleCount_" + tile.code
                Layout.fillWidth: true
                text: qsTrId("routingRulesRuleCount", tile.ruleCount)
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }
            RowLayout {
                visible: tile.hasOverride
                spacing: 0
                IconImage {
                    Layout.preferredWidth: 14
                    Layout.preferredHeight: 14
                    sourceSize.width: 28
                    sourceSize.height: 28
                    source: "qrc:/qt/qml/Korvex/icons/replay.svg"
                    color: KorvexTheme.primary
                }
                FlatButton {
                    objectName: "clearOverride_" + tile.code
                    leftPadding: 6
                    topPadding: 0
                    bottomPadding: 0
                    implicitHeight: 28
                    font.pixelSize: KorvexTheme.smallSize
                    text: qsTrId("routingRulesClearOverride")
                    Accessible.description: tile.title
                    onClicked: PolicyProvider.clearCategoryOverrideTask(tile.code)
                }
            }
        }

        KorvexSwitch {
            id: toggle
            objectName: "ruleSwitch_" + tile.code
            text: tile.title
            checked: tile.effectivelyOn
            Accessible.description: qsTrId("routingRulesRuleCount", tile.ruleCount)
            // The tile shows the title already.
            contentItem: Item {}
            implicitWidth: indicator.implicitWidth + leftPadding + rightPadding
            // The switch follows the engine: it moves once the refresh after
            // an accepted change brings the new state.
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => tile.effectivelyOn)
                tile.switched(wanted)
            }
        }
    }

    ThinDivider {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
