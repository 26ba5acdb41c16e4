import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// What a rule does with traffic, at a glance: through the VPN (green),
// blocked (error colour), or direct (any other action).
Rectangle {
    id: chip

    // PolicyAction.Kind
    property int kind: PolicyAction.Other

    readonly property color tone: kind === PolicyAction.Tunnel ? "#00E676"
                                  : kind === PolicyAction.Block ? KorvexTheme.error
                                  : KorvexTheme.textOnSurface
    readonly property string label: kind === PolicyAction.Tunnel ? qsTrId("policiesChipVpn")
                                    : kind === PolicyAction.Block ? qsTrId("policiesBlock")
                                    : qsTrId("policiesDirect")

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: 8
    color: KorvexTheme.withAlpha(tone, 0.08)
    border.width: 1
    border.color: KorvexTheme.withAlpha(tone, 0.4)
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        IconImage {
            Layout.preferredWidth: 12
            Layout.preferredHeight: 12
            sourceSize.width: 24
            sourceSize.height: 24
            source: "qrc:/qt/qml/Korvex/icons/"
                    + (chip.kind === PolicyAction.Tunnel ? "globe"
                       : chip.kind === PolicyAction.Block ? "block" : "arrow-ne") + ".svg"
            color: chip.tone
            mirror: chip.kind !== PolicyAction.Tunnel && chip.kind !== PolicyAction.Block
                    && chip.LayoutMirroring.enabled
        }
        Text {
            text: chip.label
            color: chip.tone
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
            font.weight: Font.DemiBold
        }
    }
}
