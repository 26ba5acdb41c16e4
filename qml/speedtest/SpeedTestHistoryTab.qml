import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SpeedTest

// The History tab: one card per stored result, newest first, and a button
// that clears them.
Item {
    id: tab

    required property SpeedTestController controller

    BusyIndicator {
        objectName: "speedTestHistoryLoading"
        anchors.centerIn: parent
        visible: tab.controller.historyLoading
        running: visible
    }

    Label {
        objectName: "speedTestNoHistory"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: !tab.controller.historyLoading && tab.controller.history.count === 0
        text: qsTrId("speedTestNoHistory")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: KorvexTheme.textOnSurfaceVariant
    }

    Flickable {
        objectName: "speedTestHistoryList"
        anchors.fill: parent
        visible: !tab.controller.historyLoading && tab.controller.history.count > 0
        contentHeight: cards.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: cards
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Repeater {
                model: tab.controller.history
                SpeedTestCard {
                    id: card
                    required property string title
                    required property string when
                    required property real download
                    required property real upload
                    required property real latency
                    required property real jitter
                    required property string error
                    required property bool failed
                    width: parent ? parent.width : 0
                    Accessible.role: Accessible.ListItem
                    Accessible.name: title + ", " + when
                    ColumnLayout {
                        width: parent.width
                        spacing: 4
                        Label {
                            Layout.fillWidth: true
                            text: card.title
                            elide: Text.ElideRight
                            color: KorvexTheme.textOnSurface
                            font.weight: Font.DemiBold
                        }
                        Label {
                            objectName: "speedTestWhen"
                            text: card.when
                            color: KorvexTheme.textOnSurfaceVariant
                            font.pixelSize: 12
                        }
                        SpeedTestSummary {
                            Layout.fillWidth: true
                            download: card.download
                            upload: card.upload
                            latency: card.latency
                            jitter: card.jitter
                            error: card.error
                            failed: card.failed
                        }
                    }
                }
            }

            FlatButton {
                objectName: "speedTestClearHistory"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\u{1F5D1}  " + qsTrId("speedTestClearHistory")
                Accessible.name: qsTrId("speedTestClearHistory")
                onClicked: tab.controller.clearHistory()
            }
        }
    }
}
