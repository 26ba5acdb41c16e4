import QtQuick
import QtQuick.Controls
import Korvex

// A card: no elevation, no outer margin, radius 14, a thin outline-variant border.
Pane {
    padding: 16
    background: Rectangle {
        color: KorvexTheme.cardBackground
        radius: KorvexTheme.cardRadius
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
}
