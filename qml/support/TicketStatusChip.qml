import QtQuick
import Korvex

// A ticket's status as a pill in the status's colour over a 12 % tint.
Rectangle {
    id: chip
    // The linter of this Qt release cannot reach a gadget's enum exported
    // under an upper-case name; the engine does.
    // qmllint disable unqualified
    property int kind: TicketStatus.Other
    property string text

    readonly property color tone: kind === TicketStatus.Open ? KorvexTheme.primary
                                : kind === TicketStatus.Pending ? KorvexTheme.tertiary
                                : kind === TicketStatus.Resolved ? KorvexTheme.secondary
                                : KorvexTheme.textOnSurfaceVariant
    // qmllint enable unqualified

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: KorvexTheme.withAlpha(tone, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        color: chip.tone
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.smallSize
        font.weight: Font.DemiBold
    }
}
