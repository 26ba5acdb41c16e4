import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Support

// One ticket of the list: its number in a round badge, the subject, the
// status and how long ago it changed. Opens the ticket's thread.
AbstractButton {
    id: card
    required property string ticketId
    required property var number
    required property string title
    required property int statusKind
    required property string statusText
    required property string age

    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: 14
    leftPadding: 12
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: age.length > 0 ? statusText + " · " + age : statusText
    Accessible.onPressAction: card.clicked()
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()

    background: Rectangle {
        radius: KorvexTheme.cardRadius
        color: card.down ? KorvexTheme.selectedTint
             : card.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : KorvexTheme.cardBackground
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? KorvexTheme.primary : KorvexTheme.outlineVariant
    }

    contentItem: RowLayout {
        spacing: 14

        // A column of its own width, so that the subjects line up whatever
        // the number's length.
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 64
            implicitHeight: 44
            Rectangle {
                anchors.centerIn: parent
                width: Math.max(44, children[0].implicitWidth + 16)
                height: 44
                radius: 22
                color: KorvexTheme.primaryContainer
                Text {
                    anchors.centerIn: parent
                    text: "#" + card.number
                    color: KorvexTheme.textOnPrimaryContainer
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.smallSize
                    font.weight: Font.Bold
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: card.title
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            TicketStatusChip {
                kind: card.statusKind
                text: card.statusText
            }
        }

        Text {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            visible: card.age.length > 0
            text: card.age
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
        }
    }
}
