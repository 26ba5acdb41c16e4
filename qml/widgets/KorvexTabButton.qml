import QtQuick
import QtQuick.Controls
import Korvex

// One tab of a KorvexTabBar: the catalog's text as written (the style would
// capitalise it), primary and semi-bold when selected, muted otherwise.
TabButton {
    id: tab
    implicitHeight: 48
    font.family: KorvexTheme.fontFamily
    font.pixelSize: KorvexTheme.bodySize
    font.weight: checked ? Font.DemiBold : Font.Medium
    font.capitalization: Font.MixedCase
    Accessible.name: text
    // A screen reader's press must select the tab as a click does; a bare
    // clicked() leaves the bar where it was.
    Accessible.onPressAction: {
        if (!checked)
            toggle()
        clicked()
    }

    contentItem: Text {
        text: tab.text
        font: tab.font
        color: tab.checked ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        implicitHeight: 48
        color: tab.down ? KorvexTheme.selectedTint : "transparent"
        border.width: tab.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 24, tab.contentItem.implicitWidth + 24)
            height: 3
            radius: 1.5
            color: KorvexTheme.primary
            visible: tab.checked
        }
    }
}
