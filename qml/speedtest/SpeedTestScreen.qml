import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SpeedTest

// The speed test: a Run tab (one server or all of them, live progress, this
// visit's leaderboard) and a History tab (the last ten successful tests).
// Pushed from the app settings; leaving it stops following a running test.
Page {
    id: screen
    objectName: "speedTestScreen"
    title: qsTrId("speedTest")
    background: Rectangle { color: KorvexTheme.background }

    readonly property alias controller: test

    SpeedTestController {
        id: test
        tunnel: TunnelProvider
        service: SpeedTestService
        onNotice: key => notice.show(qsTrId(key))
    }

    header: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.leftMargin: back.visible ? 8 : 16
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
        }
        KorvexTabBar {
            id: tabs
            objectName: "speedTestTabs"
            Layout.fillWidth: true
            KorvexTabButton {
                objectName: "speedTestRunTab"
                text: qsTrId("speedTestRun")
            }
            KorvexTabButton {
                objectName: "speedTestHistoryTab"
                text: qsTrId("speedTestHistory")
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        SpeedTestRunTab { controller: test }
        SpeedTestHistoryTab { controller: test }
    }

    SpeedTestNotice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }
}
