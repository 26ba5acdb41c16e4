pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl as MaterialImpl
import Korvex

// The large round connect button. Its colour follows the tunnel state; a
// ring spins only while the tunnel is on its way up or down, so an idle or
// connected page draws nothing between the once-a-second texts.
AbstractButton {
    id: button
    objectName: "powerButton"

    // A TunnelState value.
    required property int tunnelState
    // The state in words, for screen readers.
    property string stateText

    readonly property color stateColor: {
        // The linter of this Qt release cannot reach the TunnelState enum (a
        // gadget's, exported under an upper-case name); the engine does.
        // qmllint disable unqualified
        switch (tunnelState) {
        case TunnelState.Connecting:
        case TunnelState.Disconnecting:
            return KorvexTheme.amber
        case TunnelState.Connected:
            return KorvexTheme.primary
        case TunnelState.Error:
            return KorvexTheme.error
        default:
            return KorvexTheme.textOnSurfaceVariant
        // qmllint enable unqualified
        }
    }
    // qmllint disable unqualified
    readonly property bool busy: tunnelState === TunnelState.Connecting
    // Not in a window hidden in the tray: it renders nothing there, and an
    // animator started in it never finishes, which keeps the toolkit's
    // animation timer ticking until the window shows again.
    readonly property bool spinning: busy && Window.window !== null && Window.window.visible
                                 || tunnelState === TunnelState.Disconnecting
    // qmllint enable unqualified

    implicitWidth: 132
    implicitHeight: 132
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("powerButton")
    Accessible.description: stateText
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    background: Item {
        // The soft glow while connected: rings fading outwards, drawn once.
        Repeater {
            // qmllint disable unqualified
            model: button.tunnelState === TunnelState.Connected ? 9 : 0
            // qmllint enable unqualified
            delegate: Rectangle {
                required property int index
                readonly property real grow: 4 + index * 4
                anchors.centerIn: parent
                width: button.width + 2 * grow
                height: width
                radius: width / 2
                color: KorvexTheme.withAlpha(button.stateColor, 0.3 / 9 * (1 - index / 10))
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.down ? KorvexTheme.withAlpha(button.stateColor, 0.16)
                               : button.hovered ? KorvexTheme.withAlpha(button.stateColor, 0.08)
                                                : KorvexTheme.cardBackground
            border.width: 3
            border.color: button.stateColor
            Behavior on border.color { ColorAnimation { duration: 200 } }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -5
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: KorvexTheme.primary
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        BusyIndicator {
            objectName: "powerSpinner"
            anchors.centerIn: parent
            width: 76
            height: 76
            visible: button.busy
            running: button.spinning
            // The style's ring without its fade: the fade is an animator too,
            // and it would start as the window hides on its way to the tray.
            contentItem: MaterialImpl.BusyIndicatorImpl {
                color: button.stateColor
                running: button.spinning
            }
        }

        IconImage {
            objectName: "powerIcon"
            anchors.centerIn: parent
            visible: !button.busy
            width: 52
            height: 52
            sourceSize.width: 52
            sourceSize.height: 52
            source: "qrc:/qt/qml/Korvex/icons/power.svg"
            color: button.stateColor
        }
    }
}
