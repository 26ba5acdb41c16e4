import QtQuick
import QtQuick.Layouts
import Korvex

// The Routes page's network view: a short lead and the network card.
FocusFollowingFlickable {
    id: view
    objectName: "networkView"
    contentHeight: column.implicitHeight + 16

    readonly property bool ru: LocaleProvider.russianUi

    ColumnLayout {
        id: column
        width: Math.min(view.width, 720)
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: view.ru ? "DNS-резолвер и IPv6 для туннеля." : "Tunnel DNS resolver and IPv6."
            horizontalAlignment: Text.AlignLeft
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 13
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        NetworkSettingsSection {
            Layout.fillWidth: true
        }
    }
}
