import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex

// "Refresh pings", or a small spinner and "Pinging…" while a pass runs.
AbstractButton {
    id: button
    objectName: "pingButton"
    required property bool pinging

    text: pinging ? qsTrId("locationsPinging") : qsTrId("locationsRefreshPings")
    enabled: !pinging
    implicitWidth: contentItem.implicitWidth + 32
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) button.clicked()
    Keys.onReturnPressed: if (enabled) button.clicked()

    background: Rectangle {
        radius: height / 2
        color: button.down ? KorvexTheme.selectedTint : "transparent"
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? KorvexTheme.primary : KorvexTheme.outline
    }

    leftPadding: 16
    rightPadding: 16
    contentItem: RowLayout {
        spacing: 8
        BusyIndicator {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            visible: button.pinging
            running: visible
            padding: 0
            Material.accent: KorvexTheme.primary
        }
        IconImage {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            sourceSize.width: 18
            sourceSize.height: 18
            visible: !button.pinging
            source: "qrc:/qt/qml/Korvex/icons/network-ping.svg"
            color: KorvexTheme.primary
        }
        Text {
            text: button.text
            color: button.pinging ? KorvexTheme.textOnSurfaceVariant : KorvexTheme.primary
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
}
