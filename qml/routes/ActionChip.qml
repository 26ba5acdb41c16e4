import QtQuick
import Korvex

// A rule's action shown as its code, on the container colour of its kind.
Rectangle {
    id: chip

    property string action
    // PolicyAction.Kind of `action`.
    property int kind: PolicyAction.Other

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 10
    color: kind === PolicyAction.Block ? KorvexTheme.errorContainer
           : kind === PolicyAction.Bypass ? KorvexTheme.tertiaryContainer
           : kind === PolicyAction.Tunnel ? KorvexTheme.primaryContainer
           : KorvexTheme.surfaceContainerHighest
    Accessible.role: Accessible.StaticText
    Accessible.name: action

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.action
        font.family: KorvexTheme.fontFamily
        font.pointSize: 11
        font.weight: Font.DemiBold
        color: chip.kind === PolicyAction.Block ? KorvexTheme.textOnErrorContainer
               : chip.kind === PolicyAction.Bypass ? KorvexTheme.textOnTertiaryContainer
               : chip.kind === PolicyAction.Tunnel ? KorvexTheme.textOnPrimaryContainer
               : KorvexTheme.textOnSurface
    }
}
