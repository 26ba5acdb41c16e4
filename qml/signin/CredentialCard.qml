import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One credential of a new anonymous account: its label, the value selectable
// in a monospace font, and a button that copies that value alone.
KorvexCard {
    id: card

    required property string label
    required property string value

    signal copyRequested()

    padding: 16

    RowLayout {
        width: parent.width
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                text: card.label
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }

            TextEdit {
                objectName: card.objectName + "-value"
                Layout.fillWidth: true
                text: card.value
                readOnly: true
                selectByMouse: true
                // Breaks between the words of a passphrase where it can.
                wrapMode: TextEdit.Wrap
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                selectionColor: KorvexTheme.withAlpha(KorvexTheme.primary, 0.35)
                selectedTextColor: KorvexTheme.textOnSurface
                font.family: "monospace"
                font.pixelSize: 17
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: card.label + ": " + text
            }
        }

        IconButton {
            objectName: card.objectName + "-copy"
            Layout.alignment: Qt.AlignVCenter
            iconName: "copy"
            tip: qsTrId("copy")
            onClicked: card.copyRequested()
        }
    }
}
