import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Support

// One message of a thread: the user's own at the end of the line in the
// primary container colour, the team's and the system's at the start.
Item {
    id: bubble
    required property string body
    required property int author
    required property string authorText
    required property string age
    // The width the bubble may take: 82 % of it at most.
    property real availableWidth: width

    readonly property bool own: author === TicketThreadModel.User

    implicitHeight: frame.height
    Accessible.role: Accessible.StaticText
    Accessible.name: authorText + ": " + body
    Accessible.description: age

    // The body's width unwrapped (its longest line), which a wrapping text
    // cannot tell by itself.
    TextMetrics {
        id: longestLine
        font: text.font
        text: bubble.body.split("\n").reduce((a, b) => a.length >= b.length ? a : b, "")
    }

    Rectangle {
        id: frame
        anchors.right: bubble.own ? parent.right : undefined
        anchors.left: bubble.own ? undefined : parent.left
        width: Math.min(bubble.availableWidth * 0.82,
                        Math.max(labels.implicitWidth, longestLine.advanceWidth + 4) + 28)
        height: column.implicitHeight + 20
        radius: 12
        color: bubble.own ? KorvexTheme.primaryContainer
             : bubble.author === TicketThreadModel.System ? KorvexTheme.surfaceContainerHighest
             : KorvexTheme.secondaryContainer

        ColumnLayout {
            id: column
            x: 14
            y: 10
            width: frame.width - 28
            spacing: 4
            Text {
                id: labels
                text: bubble.authorText
                opacity: 0.7
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                font.weight: Font.Bold
            }
            TextEdit {
                id: text
                Layout.fillWidth: true
                text: bubble.body
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: KorvexTheme.textOnSurface
                selectionColor: KorvexTheme.selectedTint
                selectedTextColor: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }
            Text {
                visible: bubble.age.length > 0
                text: bubble.age
                opacity: 0.6
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 11
            }
        }
    }
}
