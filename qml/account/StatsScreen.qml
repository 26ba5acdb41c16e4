import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The account's traffic for a chosen period: the plan's quota, the traffic
// over time, and the traffic per server.
AreaPage {
    id: screen
    objectName: "statsScreen"
    title: qsTrId("statsTitle")

    readonly property alias usage: usageModel

    loading: usageModel.loading
    onRefresh: usageModel.reload()

    UsageModel {
        id: usageModel
        account: AccountProvider
    }

    Component.onCompleted: usageModel.reload()

    // The period can change while a load runs: the newer one replaces it.
    banner: SegmentedButtons {
        objectName: "statsPeriods"
        x: (parent.width - width) / 2
        width: Math.min(360, parent.width - 32)
        options: [qsTrId("statsPeriod1d"), qsTrId("statsPeriod7d"), qsTrId("statsPeriod30d"), qsTrId("statsPeriod90d")]
        currentIndex: usageModel.periodIndex
        onActivated: index => usageModel.selectPeriodAt(index)
    }

    QuotaCard {
        Layout.fillWidth: true
        usage: usageModel
    }

    KorvexCard {
        objectName: "dailyTrafficCard"
        Layout.fillWidth: true
        padding: 18
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 14
            CardHeading {
                iconName: "bar-chart"
                text: qsTrId("statsSparklineTitle")
            }
            MutedText {
                objectName: "chartNoData"
                visible: usageModel.points.length === 0
                text: qsTrId("statsNoData")
            }
            UsageChart {
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                visible: usageModel.points.length > 0
                usage: usageModel
            }
        }
    }

    ServerUsageCard {
        Layout.fillWidth: true
        usage: usageModel
    }
}
