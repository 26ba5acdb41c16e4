import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The account number to quote to support, selectable and copyable.
KorvexCard {
    id: card
    objectName: "accountNumberCard"
    required property string accountNumber
    // After the number was put on the clipboard.
    signal copied()

    function copy() {
        number.selectAll()
        number.copy()
        number.deselect()
        card.copied()
    }

    padding: 0
    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        IconImage {
            Layout.leftMargin: 16
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            sourceSize.width: 22
            sourceSize.height: 22
            source: "qrc:/qt/qml/Korvex/icons/tag.svg"
            color: KorvexTheme.textOnSurfaceVariant
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 2
            TextEdit {
                id: number
                objectName: "accountNumber"
                Layout.fillWidth: true
                text: card.accountNumber
                horizontalAlignment: Text.AlignLeft
                readOnly: true
                selectByMouse: true
                color: KorvexTheme.textOnSurface
                selectionColor: KorvexTheme.withAlpha(KorvexTheme.primary, 0.35)
                selectedTextColor: KorvexTheme.textOnSurface
                font.family: "monospace"
                font.pixelSize: 16
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "accountNumberHint"
                Layout.fillWidth: true
                text: qsTrId("accountIdSubtitle")
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                wrapMode: Text.Wrap
            }
        }

        ToolButton {
            objectName: "copyAccountNumber"
            Layout.rightMargin: 8
            icon.source: "qrc:/qt/qml/Korvex/icons/copy.svg"
            icon.color: KorvexTheme.textOnSurfaceVariant
            icon.width: 20
            icon.height: 20
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("copy")
            onClicked: card.copy()
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("copy")
            Accessible.description: card.accountNumber
            Accessible.onPressAction: card.copy()
        }
    }
}
