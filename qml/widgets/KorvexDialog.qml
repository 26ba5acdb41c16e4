import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// A modal question with a cancel and a confirm button; destructive confirms
// are filled in the error colour. Dismissing it counts as cancel.
Dialog {
    id: dialog
    property string text: ""
    property string cancelText: qsTrId("cancel")
    property string confirmText: ""
    property bool destructive: false
    signal confirmed()
    signal cancelled()

    property bool _answered: false

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 48)
    padding: 24
    onAboutToShow: _answered = false
    onClosed: if (!_answered) cancelled()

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
    contentItem: Text {
        text: dialog.text
        wrapMode: Text.Wrap
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        lineHeight: 1.3
        color: KorvexTheme.textOnSurfaceVariant
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        FlatButton {
            objectName: "dialogCancel"
            // A dialog that only informs has no cancel.
            visible: dialog.cancelText.length > 0
            text: dialog.cancelText
            onClicked: {
                dialog._answered = true
                dialog.close()
                dialog.cancelled()
            }
        }
        FilledButton {
            objectName: "dialogConfirm"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: dialog.confirmText
            destructive: dialog.destructive
            onClicked: {
                dialog._answered = true
                dialog.close()
                dialog.confirmed()
            }
        }
    }
}
