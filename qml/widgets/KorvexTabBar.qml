import QtQuick
import QtQuick.Controls
import Korvex

// Tabs across the top of a screen, holding KorvexTabButtons: the screen's
// background with a hairline under it, the selected tab underlined in the
// primary colour.
TabBar {
    id: bar
    font.family: KorvexTheme.fontFamily
    // The tabs draw their own underline; the style's sliding one would
    // double it.
    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
    }
    background: Rectangle {
        color: KorvexTheme.background
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: KorvexTheme.outlineVariant
        }
    }
}
