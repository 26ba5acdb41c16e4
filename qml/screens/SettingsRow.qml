import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// A settings entry that opens a choice: its title, the current value, ›.
ItemDelegate {
    id: row

    property string title
    property string value

    Layout.fillWidth: true
    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: value
    Accessible.onPressAction: row.clicked()

    background: Rectangle {
        color: row.down || row.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.05) : "transparent"
        radius: KorvexTheme.cardRadius
    }

    contentItem: RowLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: row.title
            color: KorvexTheme.textOnSurface
            font.pixelSize: 15
        }
        Label {
            text: row.value + "  ›"
            color: KorvexTheme.textOnSurfaceVariant
            font.pixelSize: 14
        }
    }
}
