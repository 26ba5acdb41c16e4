import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The Routes page's network view: a short lead and the network card.
FocusFollowingFlickable {
    id: view
    objectName: "networkView"
    contentHeight: column.implicitHeight + 16

    ColumnLayout {
        id: column
        width: Math.min(view.width, 720)
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: qsTrId("routesNetworkLead")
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
