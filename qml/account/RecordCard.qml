import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One device or session of the account: its icon, a bold title, up to two
// muted lines, and the button that removes it.
Pane {
    id: card
    property string iconName
    property string title
    property string line1: ""
    property string line2: ""
    property string actionIcon
    property string actionTip
    signal action()

    padding: 14
    leftPadding: 16
    rightPadding: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: line1.length > 0 && line2.length > 0 ? line1 + ", " + line2 : line1 + line2

    background: Rectangle {
        radius: KorvexTheme.cardRadius
        color: KorvexTheme.cardBackground
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 42
            implicitHeight: 42
            radius: 21
            color: KorvexTheme.withAlpha(KorvexTheme.primary, 0.12)
            IconImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize.width: 48
                sourceSize.height: 48
                source: "qrc:/qt/qml/Korvex/icons/" + card.iconName + ".svg"
                color: KorvexTheme.primary
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.title
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: text.length > 0
                text: card.line1
                elide: Text.ElideRight
                maximumLineCount: 1
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: text.length > 0
                text: card.line2
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }
        }

        IconButton {
            objectName: "recordAction"
            iconName: card.actionIcon
            iconColor: KorvexTheme.error
            tip: card.actionTip
            Accessible.description: card.title
            onClicked: card.action()
        }
    }
}
