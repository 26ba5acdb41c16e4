import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex

// A row of the account actions card: an icon (a small ring while busy), a
// title and an optional subtitle. Disabled while busy.
AbstractButton {
    id: tile
    property string iconName
    property string subtitle: ""
    property bool busy: false
    property color tone: KorvexTheme.textOnSurface
    // A tile that opens a screen ends in a chevron.
    property bool chevron: false

    enabled: !busy
    implicitHeight: Math.max(56, contentItem.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: subtitle
    Accessible.onPressAction: if (tile.enabled) tile.clicked()
    Keys.onReturnPressed: if (tile.enabled) tile.clicked()

    background: Rectangle {
        color: tile.down ? KorvexTheme.selectedTint : tile.hovered ? KorvexTheme.withAlpha(tile.tone, 0.05) : "transparent"
        border.width: tile.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
        radius: 8
    }

    contentItem: RowLayout {
        spacing: 14

        Item {
            Layout.leftMargin: 16
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            BusyIndicator {
                objectName: "tileProgress"
                anchors.centerIn: parent
                width: 26
                height: 26
                padding: 0
                visible: tile.busy
                running: visible
                Material.accent: tile.tone
            }
            IconImage {
                anchors.fill: parent
                sourceSize.width: 22
                sourceSize.height: 22
                visible: !tile.busy
                source: "qrc:/qt/qml/Korvex/icons/" + tile.iconName + ".svg"
                color: tile.tone
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 16
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: tile.text
                color: tile.tone
                opacity: tile.enabled ? 1 : 0.6
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                visible: tile.subtitle.length > 0
                text: tile.subtitle
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                wrapMode: Text.Wrap
            }
        }

        IconImage {
            Layout.rightMargin: 12
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            visible: tile.chevron
            sourceSize.width: 36
            sourceSize.height: 36
            source: "qrc:/qt/qml/Korvex/icons/chevron.svg"
            color: KorvexTheme.textOnSurfaceVariant
            mirror: tile.mirrored || LocaleProvider.rightToLeft
        }
    }
}
