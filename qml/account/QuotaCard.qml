import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// How much of the plan's traffic the period used: the total against the
// limit with a bar and what is left, or the total alone when unlimited.
KorvexCard {
    id: card
    objectName: "quotaCard"
    required property UsageModel usage

    readonly property color barColor: usage.nearLimit ? KorvexTheme.orange : KorvexTheme.primary

    padding: 18

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            CardHeading {
                iconName: "data-usage"
                text: qsTrId("statsUsageTitle")
            }
            StatusPill {
                objectName: "statsUnlimited"
                visible: card.usage.unlimited
                text: qsTrId("statsUnlimited")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: card.usage.totalText + " " + card.usage.totalContext
            Text {
                objectName: "statsTotal"
                text: card.usage.totalText
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 30
                font.weight: Font.Bold
            }
            Text {
                objectName: "statsTotalContext"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                text: card.usage.totalContext
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }
        }

        Rectangle {
            objectName: "statsQuotaBar"
            visible: !card.usage.unlimited
            Layout.fillWidth: true
            implicitHeight: 8
            radius: 4
            color: KorvexTheme.surfaceContainerHighest
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTrId("statsUsageTitle")
            Accessible.description: Math.round(card.usage.usedFraction * 100) + " %"
            Rectangle {
                objectName: "statsQuotaFill"
                width: parent.width * card.usage.usedFraction
                height: parent.height
                radius: 4
                color: card.barColor
                visible: width > 0
            }
        }
        Text {
            objectName: "statsRemaining"
            visible: !card.usage.unlimited
            text: card.usage.remainingText
            color: card.usage.nearLimit ? KorvexTheme.orange : KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            font.weight: card.usage.nearLimit ? Font.Bold : Font.Normal
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            visible: card.usage.plan.length > 0
            spacing: 6
            IconImage {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceSize.width: 32
                sourceSize.height: 32
                source: "qrc:/qt/qml/Korvex/icons/premium.svg"
                color: KorvexTheme.textOnSurfaceVariant
            }
            Text {
                objectName: "statsPlan"
                text: card.usage.plan
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                font.weight: Font.DemiBold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
