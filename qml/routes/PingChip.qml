import QtQuick
import Korvex

// A measured latency: green below 80 ms, amber to 159, red from 160, and
// "n/a" in the muted colour for a failed probe.
Rectangle {
    id: chip
    required property int latency

    readonly property bool failed: latency < 0
    readonly property color tone: failed ? KorvexTheme.textOnSurfaceVariant
                                         : latency < 80 ? "#00E676" : latency < 160 ? "#FFC107" : "#FF5252"
    readonly property string text: failed ? qsTrId("pingFailed") : latency + " ms"

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 7
    color: KorvexTheme.withAlpha(tone, 0.10)
    border.width: 1
    border.color: KorvexTheme.withAlpha(tone, 0.35)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        color: chip.tone
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }
}
