import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// Uptime and traffic of the running connection; dashes while there is none.
ColumnLayout {
    id: stats
    objectName: "sessionStats"

    required property bool connected
    required property var connectedSince
    required property bool hasStats
    required property real bytesUp
    required property real bytesDown
    // Advanced once a second by the page while connected.
    required property date now

    readonly property string uptimeText: SessionFormat.uptime(connected ? connectedSince : new Date(NaN), now)
    readonly property string trafficText: {
        const shown = connected && hasStats
        const up = shown ? SessionFormat.bytes(bytesUp) : "—"
        const down = shown ? SessionFormat.bytes(bytesDown) : "—"
        return "↑ " + up + "     ↓ " + down
    }

    spacing: 6

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 6

        IconImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceSize.width: 16
            sourceSize.height: 16
            source: "qrc:/qt/qml/Korvex/icons/clock.svg"
            color: uptime.color
        }

        Label {
            id: uptime
            objectName: "uptimeText"
            text: stats.uptimeText
            color: stats.connected ? KorvexTheme.textOnSurface : KorvexTheme.textOnSurfaceVariant
            font.pixelSize: 15
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Label {
        objectName: "trafficText"
        Layout.alignment: Qt.AlignHCenter
        text: stats.trafficText
        color: KorvexTheme.textOnSurfaceVariant
        font.pixelSize: 13
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
