import QtQuick
import QtQuick.Controls
import Korvex

// One of the three phase chips: idle (neutral), active (spinner, primary)
// or done (check mark, primary container).
Rectangle {
    id: chip

    property string label
    property string look: "idle"

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 32
    radius: 16
    color: look === "done" ? KorvexTheme.primaryContainer : "transparent"
    border.width: 1
    border.color: look === "idle" ? KorvexTheme.outlineVariant : KorvexTheme.primary
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: look

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        BusyIndicator {
            visible: chip.look === "active"
            running: visible
            width: 16
            height: 16
        }
        Label {
            visible: chip.look === "done"
            text: "\u2713"
            color: KorvexTheme.textOnPrimaryContainer
        }
        Label {
            text: chip.label
            color: chip.look === "idle" ? KorvexTheme.textOnSurfaceVariant
                 : chip.look === "done" ? KorvexTheme.textOnPrimaryContainer : KorvexTheme.primary
        }
    }
}
