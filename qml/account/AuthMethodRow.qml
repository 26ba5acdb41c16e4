import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One way into the account: its icon, name and detail, and the button that
// attaches or removes it (none for a way that is only shown).
Item {
    id: row
    property string iconName
    property string title
    property string subtitle
    property bool attached: false
    // Whether this screen can attach and remove it.
    property bool editable: true
    property bool busy: false
    signal attach()
    signal remove()

    implicitHeight: Math.max(64, content.implicitHeight + 24)
    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: subtitle

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        spacing: 14

        IconImage {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            sourceSize.width: 44
            sourceSize.height: 44
            source: "qrc:/qt/qml/Korvex/icons/" + row.iconName + ".svg"
            color: KorvexTheme.textOnSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.title
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }
        }
        IconImage {
            visible: !row.editable && row.attached
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            sourceSize.width: 44
            sourceSize.height: 44
            source: "qrc:/qt/qml/Korvex/icons/check.svg"
            color: KorvexTheme.primary
        }
        FlatButton {
            objectName: row.objectName + "Remove"
            visible: row.editable && row.attached
            enabled: !row.busy
            text: qsTrId("authMethodsRemove")
            Accessible.description: row.title
            onClicked: row.remove()
        }
        // The tonal attach button: the primary colour over its own tint.
        Button {
            id: attachButton
            objectName: row.objectName + "Attach"
            visible: row.editable && !row.attached
            enabled: !row.busy
            text: qsTrId("authMethodsAttach")
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            leftPadding: 18
            rightPadding: 18
            Accessible.name: text
            Accessible.description: row.title
            Accessible.onPressAction: if (enabled) clicked()
            Keys.onReturnPressed: if (enabled) clicked()
            onClicked: row.attach()
            contentItem: Text {
                text: attachButton.text
                font: attachButton.font
                color: KorvexTheme.textOnPrimaryContainer
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 40
                radius: KorvexTheme.buttonRadius
                color: KorvexTheme.primaryContainer
                opacity: attachButton.enabled ? (attachButton.down ? 0.8 : 1) : 0.4
                border.width: attachButton.visualFocus ? 2 : 0
                border.color: KorvexTheme.primary
            }
        }
    }
}
