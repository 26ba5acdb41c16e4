import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The warning while the kill switch blocks all traffic with the tunnel
// down. Turning the switch off is offered only behind a confirmation.
Rectangle {
    id: banner
    objectName: "killSwitchBanner"

    readonly property int tunnelState: TunnelProvider.state
    // The linter of this Qt release cannot reach the TunnelState enum (a
    // gadget's, exported under an upper-case name); the engine does.
    // qmllint disable unqualified
    readonly property bool shown: TunnelProvider.killSwitch && tunnelState !== TunnelState.Connected
                                  && tunnelState !== TunnelState.Connecting
    // qmllint enable unqualified

    // The two dialogs, for whoever needs to reach them (tests, tours).
    readonly property alias explainDialog: explainDialog
    readonly property alias confirmDialog: confirmDialog

    visible: shown
    implicitHeight: shown ? content.implicitHeight + 24 : 0
    radius: KorvexTheme.cardRadius
    color: KorvexTheme.withAlpha(KorvexTheme.amber, KorvexTheme.dark ? 0.10 : 0.14)
    border.width: 1
    border.color: KorvexTheme.withAlpha(KorvexTheme.amber, 0.55)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            IconImage {
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignTop
                source: "qrc:/qt/qml/Korvex/icons/shield-alert.svg"
                sourceSize.width: 22
                sourceSize.height: 22
                color: KorvexTheme.amber
            }

            Label {
                objectName: "killSwitchBannerText"
                Layout.fillWidth: true
                text: qsTrId("killSwitchActiveBanner")
                wrapMode: Text.Wrap
                color: KorvexTheme.textOnSurface
                font.pixelSize: 13
                font.weight: Font.Medium
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
                // Hidden items stay in the accessibility tree unless taken out.
                Accessible.ignored: !banner.shown
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            spacing: 4

            FlatButton {
                id: explain
                objectName: "killSwitchExplain"
                text: qsTrId("whatDoesItMean")
                Accessible.name: text
                Accessible.ignored: !banner.shown
                Accessible.onPressAction: explain.clicked()
                onClicked: explainDialog.open()
            }

            FlatButton {
                id: disable
                objectName: "killSwitchDisableTemporarily"
                destructive: true
                text: qsTrId("killSwitchTemporaryDisable")
                Accessible.name: text
                Accessible.ignored: !banner.shown
                Accessible.onPressAction: disable.clicked()
                onClicked: confirmDialog.open()
            }

            Item { Layout.fillWidth: true }
        }
    }

    KorvexDialog {
        id: explainDialog
        objectName: "killSwitchExplainDialog"
        title: qsTrId("killSwitchExplainTitle")
        text: qsTrId("killSwitchExplainBody")
        cancelText: qsTrId("cancel")
        confirmText: qsTrId("killSwitchTemporaryDisable")
        onConfirmed: confirmDialog.open()
    }

    KorvexDialog {
        id: confirmDialog
        objectName: "killSwitchConfirmDialog"
        title: qsTrId("killSwitchTemporaryDisable")
        text: qsTrId("killSwitchTemporaryDisableConfirm")
        cancelText: qsTrId("cancel")
        confirmText: qsTrId("killSwitchDisable")
        destructive: true
        onConfirmed: TunnelProvider.setKillSwitch(false)
    }
}
