import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SpeedTest

// The Run tab: the measuring card with its buttons, then this visit's
// leaderboard.
Flickable {
    id: tab

    required property SpeedTestController controller

    readonly property string unit: qsTrId("speedTestUnit")
    readonly property var phaseKeys: ({
        idle: "speedTestIdle", latency: "speedTestPhaseLatency", download: "speedTestPhaseDownload",
        upload: "speedTestPhaseUpload", done: "speedTestDone", error: "speedTestError"
    })

    contentHeight: column.implicitHeight + 32
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: tab.width - 32
        spacing: 16

        SpeedTestCard {
            Layout.fillWidth: true
            ColumnLayout {
                width: parent.width
                spacing: 12

                RowLayout {
                    visible: tab.controller.currentLabel !== ""
                    Layout.fillWidth: true
                    Label {
                        objectName: "speedTestServerLabel"
                        Layout.fillWidth: true
                        text: tab.controller.currentLabel
                        elide: Text.ElideRight
                        color: KorvexTheme.textOnSurface
                        font.weight: Font.DemiBold
                    }
                    Rectangle {
                        objectName: "speedTestPositionChip"
                        visible: tab.controller.running && tab.controller.total > 1
                        radius: 10
                        color: KorvexTheme.primaryContainer
                        implicitWidth: position.implicitWidth + 16
                        implicitHeight: position.implicitHeight + 6
                        Label {
                            id: position
                            anchors.centerIn: parent
                            text: tab.controller.index + "/" + tab.controller.total
                            color: KorvexTheme.textOnPrimaryContainer
                            font.pixelSize: 12
                        }
                    }
                }

                Label {
                    objectName: "speedTestBigNumber"
                    Layout.alignment: Qt.AlignHCenter
                    text: tab.controller.running ? tab.controller.rate.toFixed(1) + " " + tab.unit
                        : tab.controller.hasLatest ? tab.controller.latestDownload.toFixed(1) + " " + tab.unit
                        : "\u2014 " + tab.unit
                    color: KorvexTheme.textOnSurface
                    font.pixelSize: 44
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                Label {
                    objectName: "speedTestPhaseLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId(tab.phaseKeys[tab.controller.phase])
                    color: KorvexTheme.textOnSurfaceVariant
                }

                ProgressBar {
                    objectName: "speedTestProgress"
                    Layout.fillWidth: true
                    implicitHeight: 8
                    from: 0
                    to: 1
                    value: tab.controller.progress
                    Accessible.name: qsTrId("speedTest")
                }

                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    SpeedTestPhaseChip {
                        objectName: "speedTestChip0"
                        label: qsTrId("speedTestLatency")
                        look: tab.controller.chipStates[0]
                    }
                    SpeedTestPhaseChip {
                        objectName: "speedTestChip1"
                        label: qsTrId("speedTestDownload")
                        look: tab.controller.chipStates[1]
                    }
                    SpeedTestPhaseChip {
                        objectName: "speedTestChip2"
                        label: qsTrId("speedTestUpload")
                        look: tab.controller.chipStates[2]
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    FilledButton {
                        objectName: "speedTestStartStop"
                        Layout.fillWidth: true
                        text: (tab.controller.running ? "\u25A0  " : "\u25B6  ")
                              + qsTrId(tab.controller.running ? "speedTestStop" : "speedTestStart")
                        enabled: tab.controller.running || tab.controller.canStart
                        Accessible.name: qsTrId(tab.controller.running ? "speedTestStop" : "speedTestStart")
                        onClicked: tab.controller.running ? tab.controller.stop() : tab.controller.start()
                    }
                    OutlinedButton {
                        objectName: "speedTestRunAll"
                        Layout.fillWidth: true
                        text: qsTrId("speedTestRunAll")
                        enabled: tab.controller.canRunAll
                        onClicked: tab.controller.runAll()
                    }
                }

                Label {
                    objectName: "speedTestNotConnected"
                    visible: !tab.controller.tunnelConnected
                    Layout.fillWidth: true
                    text: qsTrId("speedTestNotConnected")
                    color: KorvexTheme.error
                    wrapMode: Text.Wrap
                }
            }
        }

        Label {
            visible: tab.controller.leaderboard.count > 0
            text: qsTrId("speedTestLeaderboard")
            color: KorvexTheme.textOnSurface
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }

        SpeedTestCard {
            objectName: "speedTestLeaderboard"
            visible: tab.controller.leaderboard.count > 0
            Layout.fillWidth: true
            Column {
                width: parent.width
                Repeater {
                    model: tab.controller.leaderboard
                    SpeedTestLeaderboardRow { width: parent.width }
                }
            }
        }
    }
}
