import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One line of tunnel status over the pages other than the connect page:
// shown only while the tunnel is on its way up or down or has failed.
// Tapping the strip (not its button) runs `tapped`.
Rectangle {
    id: bar
    objectName: "connectionStatusBar"

    signal tapped()

    readonly property int tunnelState: TunnelProvider.state
    // The linter of this Qt release cannot reach the TunnelState enum (a
    // gadget's, exported under an upper-case name); the engine does.
    // qmllint disable unqualified
    readonly property bool shown: tunnelState === TunnelState.Connecting
                                  || tunnelState === TunnelState.Disconnecting
                                  || tunnelState === TunnelState.Error
    readonly property bool failed: tunnelState === TunnelState.Error
    readonly property string text: {
        if (tunnelState === TunnelState.Connecting) {
            const label = TunnelProvider.activeLabel
            return label.length > 0 ? TunnelProvider.statusText + " · " + label : TunnelProvider.statusText
        }
        if (tunnelState === TunnelState.Disconnecting)
            return TunnelProvider.statusText
        if (failed)
            return TunnelProvider.errorText
        return ""
    }
    // qmllint enable unqualified

    visible: shown
    implicitHeight: shown ? 44 : 0
    height: implicitHeight
    color: failed ? KorvexTheme.errorContainer : KorvexTheme.withAlpha(KorvexTheme.amber, 0.12)
    Behavior on color { ColorAnimation { duration: 200 } }

    Accessible.role: Accessible.Button
    Accessible.name: bar.text
    Accessible.onPressAction: bar.tapped()
    // Reachable from the keyboard like any button while it is shown.
    activeFocusOnTab: shown
    Keys.onReturnPressed: bar.tapped()
    Keys.onEnterPressed: bar.tapped()
    Keys.onSpacePressed: bar.tapped()
    border.width: activeFocus ? 2 : 0
    border.color: KorvexTheme.primary

    // Only heard while the strip is shown: on the connect page it is not.
    Announcer {
        text: bar.text
    }

    // Under the row, so a press on the action button stays the button's.
    MouseArea {
        anchors.fill: parent
        onClicked: bar.tapped()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 10

        Rectangle {
            objectName: "statusDot"
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            radius: 4
            color: bar.failed ? KorvexTheme.error : KorvexTheme.amber
        }

        Label {
            objectName: "statusText"
            Layout.fillWidth: true
            text: bar.text
            elide: Text.ElideRight
            maximumLineCount: 1
            color: KorvexTheme.textOnSurface
            font.pixelSize: 13
            font.weight: Font.Medium
        }

        FlatButton {
            id: action
            objectName: bar.failed ? "statusRetry" : "statusCancel"
            // qmllint disable unqualified
            visible: bar.tunnelState === TunnelState.Connecting || bar.failed
            // qmllint enable unqualified
            text: bar.failed ? qsTrId("retry") : qsTrId("cancel")
            Accessible.name: text
            Accessible.onPressAction: action.clicked()
            onClicked: bar.failed ? TunnelProvider.connect() : TunnelProvider.disconnect()
        }
    }
}
