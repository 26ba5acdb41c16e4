import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// A setting that opens something: title (with help when there is a help
// text), an optional line under it, the current value and a chevron. With
// `interactive` off it only shows a value (the version row).
ItemDelegate {
    id: row

    property string title
    property string helpBody
    property string helpWhen
    property string subtitle
    property string trailing
    property bool interactive: true

    Layout.fillWidth: true
    implicitHeight: Math.max(interactive || subtitle.length > 0 ? 64 : 56, contentItem.implicitHeight + 24)
    leftPadding: 16
    rightPadding: 12
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: title
    Accessible.description: subtitle.length > 0 && trailing.length > 0 ? subtitle + " · " + trailing : subtitle + trailing
    Accessible.onPressAction: if (interactive) row.clicked()

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: !row.interactive ? "transparent"
             : row.down ? KorvexTheme.selectedTint
             : row.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : "transparent"
        border.width: row.visualFocus ? 1.5 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            HelpfulTitle {
                objectName: row.objectName + "Title"
                Layout.fillWidth: true
                title: row.title
                body: row.helpBody
                whenText: row.helpWhen
                helpButton.objectName: row.objectName + "Help"
            }
            Text {
                objectName: row.objectName + "Subtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: row.subtitle
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                color: KorvexTheme.textOnSurfaceVariant
                Accessible.ignored: true
            }
        }
        Text {
            objectName: row.objectName + "Value"
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: row.availableWidth * 0.45
            visible: text.length > 0
            text: row.trailing
            elide: Text.ElideRight
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 14
            color: KorvexTheme.textOnSurfaceVariant
            Accessible.ignored: true
        }
        IconImage {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            visible: row.interactive
            sourceSize.width: 36
            sourceSize.height: 36
            source: "qrc:/qt/qml/Korvex/icons/chevron.svg"
            color: KorvexTheme.textOnSurfaceVariant
            // Points the way the row reads, also where the control misses the page's mirroring.
            mirror: row.mirrored || LocaleProvider.rightToLeft
        }
    }
}
