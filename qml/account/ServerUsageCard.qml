import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The period's traffic per server, busiest first, each with a bar of its
// share of the busiest.
KorvexCard {
    id: card
    objectName: "serverUsageCard"
    required property UsageModel usage

    padding: 18

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        CardHeading {
            iconName: "server"
            text: qsTrId("statsByNodeTitle")
        }

        MutedText {
            objectName: "serversNoData"
            visible: rows.count === 0
            text: qsTrId("statsNoData")
        }

        Repeater {
            id: rows
            model: card.usage.servers
            delegate: ColumnLayout {
                id: row
                required property int index
                required property string label
                required property string total
                required property real share
                objectName: "serverRow_" + index
                Layout.fillWidth: true
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: label + ": " + total

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Text {
                        Layout.fillWidth: true
                        // Mirrored to the reading side, whatever the script.
                        horizontalAlignment: Text.AlignLeft
                        text: row.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: KorvexTheme.textOnSurface
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.bodySize
                        font.weight: Font.Bold
                    }
                    Text {
                        text: row.total
                        color: KorvexTheme.textOnSurfaceVariant
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.bodySize
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 4
                    radius: 2
                    color: KorvexTheme.surfaceContainerHighest
                    Rectangle {
                        width: parent.width * row.share
                        height: parent.height
                        radius: 2
                        color: KorvexTheme.primary
                        // Filled from the reading side: the right in Persian.
                        x: LocaleProvider.rightToLeft ? parent.width - width : 0
                    }
                }
            }
        }
    }
}
