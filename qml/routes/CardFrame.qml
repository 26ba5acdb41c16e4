import QtQuick
import Korvex

// One row's share of a location card. The rows of a card draw one rounded
// card between them: each row shows a slice of a taller rounded rectangle,
// so only the first row gets the top corners and only the last the bottom.
Item {
    id: frame
    required property bool first
    required property bool last
    required property bool emphasised
    // The fill's accent share when emphasised.
    property real tint: 0.08

    readonly property color accent: "#00E676"
    readonly property int overhang: KorvexTheme.cardRadius + 2

    clip: true

    Rectangle {
        x: 0
        y: frame.first ? 0 : -frame.overhang
        width: frame.width
        height: frame.height + (frame.first ? 0 : frame.overhang) + (frame.last ? 0 : frame.overhang)
        radius: KorvexTheme.cardRadius
        color: frame.emphasised ? Qt.tint(KorvexTheme.cardBackground, KorvexTheme.withAlpha(frame.accent, frame.tint))
                                : KorvexTheme.cardBackground
        border.width: frame.emphasised ? 1.5 : 1
        border.color: frame.emphasised ? frame.accent : KorvexTheme.outlineVariant
    }
}
