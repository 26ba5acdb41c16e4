import QtQuick
import QtQuick.Controls
import Korvex

// The screen's card: no elevation, radius 14, a thin outline.
Pane {
    padding: 16
    background: Rectangle {
        radius: 14
        color: KorvexTheme.cardBackground
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
}
