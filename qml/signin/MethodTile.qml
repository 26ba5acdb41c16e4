import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// One other way in: an icon and a one-line label in an outlined tile.
// Dimmed and inert while a sign-in runs.
AbstractButton {
    id: tile

    required property string iconName
    property bool busy: false

    opacity: busy ? 0.5 : 1
    // Still focusable and visible to screen readers while dimmed; a press
    // simply does nothing.
    focusPolicy: Qt.StrongFocus
    implicitHeight: 52
    padding: 12
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: tile.activate()
    Keys.onReturnPressed: tile.activate()
    Keys.onEnterPressed: tile.activate()

    signal activated()

    function activate() {
        if (!busy)
            activated()
    }

    onClicked: activate()

    contentItem: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        IconImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            sourceSize.width: 20
            sourceSize.height: 20
            source: "qrc:/qt/qml/Korvex/icons/" + tile.iconName + ".svg"
            color: KorvexTheme.textOnSurface
        }
        Text {
            text: tile.text
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }

    background: Rectangle {
        radius: KorvexTheme.buttonRadius
        color: tile.down && !tile.busy ? KorvexTheme.selectedTint : "transparent"
        border.width: tile.visualFocus ? 2 : 1
        border.color: tile.visualFocus ? KorvexTheme.primary : KorvexTheme.outlineVariant
    }
}
