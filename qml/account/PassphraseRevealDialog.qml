import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The new passphrase, shown once: it closes only through "I've saved it",
// never by a click outside or Escape.
Dialog {
    id: dialog
    objectName: "passphraseRevealDialog"
    property string passphrase
    signal copied()

    title: qsTrId("authMethodsSaveTitle")
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(460, (parent ? parent.width : 460) - 48)
    padding: 24
    // Nothing of the phrase stays in the closed dialog.
    onClosed: passphrase = ""

    background: Rectangle {
        radius: 20
        color: KorvexTheme.surface
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
    header: Text {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        color: KorvexTheme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ColumnLayout {
        width: parent.width
        spacing: 14
        Text {
            Layout.fillWidth: true
            text: qsTrId("authMethodsSaveBody")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: phrase.implicitHeight + 24
            radius: 12
            color: KorvexTheme.fieldFill
            border.width: 1
            border.color: KorvexTheme.outlineVariant
            TextEdit {
                id: phrase
                objectName: "revealedPassphrase"
                anchors.fill: parent
                anchors.margins: 12
                text: dialog.passphrase
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                // A phrase reads left to right in every language.
                LayoutMirroring.enabled: false
                horizontalAlignment: TextEdit.AlignLeft
                font.family: "monospace"
                font.pixelSize: 16
                color: KorvexTheme.textOnSurface
                selectionColor: KorvexTheme.selectedTint
                selectedTextColor: KorvexTheme.textOnSurface
            }
        }
        FlatButton {
            id: copyButton
            objectName: "copyPassphrase"
            text: qsTrId("copy")
            contentItem: Row {
                spacing: 8
                IconImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    sourceSize.width: 36
                    sourceSize.height: 36
                    source: "qrc:/qt/qml/Korvex/icons/copy.svg"
                    color: KorvexTheme.primary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: copyButton.text
                    font: copyButton.font
                    color: KorvexTheme.primary
                }
            }
            onClicked: {
                phrase.selectAll()
                phrase.copy()
                phrase.deselect()
                dialog.copied()
            }
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        FilledButton {
            objectName: "passphraseSaved"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: qsTrId("authMethodsSaved")
            onClicked: dialog.close()
        }
    }
}
