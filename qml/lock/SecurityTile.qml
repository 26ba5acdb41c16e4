import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// A row of the security settings: an icon, a title with a line under it,
// and at its end a switch (with `switchable`), or a value and a chevron.
// The switch follows `value`; a flip asks through toggledTo, and the model
// answers.
ItemDelegate {
    id: tile

    property string iconName
    property string title
    property string subtitle
    property string trailing
    property bool switchable: false
    property bool value: false
    // The switch cannot be changed now.
    property bool locked: false
    readonly property alias toggle: control

    signal toggledTo(bool on)

    Layout.fillWidth: true
    implicitHeight: Math.max(64, contentItem.implicitHeight + 24)
    leftPadding: 16
    rightPadding: 12
    focusPolicy: switchable ? Qt.NoFocus : Qt.StrongFocus
    // A switch row speaks through its switch alone.
    Accessible.ignored: switchable
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle.length > 0 && trailing.length > 0 ? subtitle + " · " + trailing
                                                                       : subtitle + trailing
    Accessible.onPressAction: if (!switchable) tile.clicked()
    onClicked: {
        if (switchable && control.enabled) {
            control.toggle()
            control.toggled()
        }
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: tile.down ? KorvexTheme.selectedTint
             : tile.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : "transparent"
        border.width: tile.visualFocus ? 1.5 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 14

        IconImage {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            sourceSize.width: 44
            sourceSize.height: 44
            source: "qrc:/qt/qml/Korvex/icons/" + tile.iconName + ".svg"
            color: KorvexTheme.textOnSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: tile.title
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: KorvexTheme.textOnSurface
            }
            Text {
                objectName: tile.objectName + "Subtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: tile.subtitle
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                color: KorvexTheme.textOnSurfaceVariant
            }
        }
        Text {
            objectName: tile.objectName + "Value"
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: 220
            visible: text.length > 0
            text: tile.trailing
            elide: Text.ElideRight
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 14
            color: KorvexTheme.textOnSurfaceVariant
        }
        IconImage {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            visible: !tile.switchable
            sourceSize.width: 36
            sourceSize.height: 36
            source: "qrc:/qt/qml/Korvex/icons/chevron.svg"
            color: KorvexTheme.textOnSurfaceVariant
            mirror: LocaleProvider.rightToLeft
        }
        // The switch's place; the switch itself sits over it.
        Item {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: control.implicitWidth
            Layout.preferredHeight: control.implicitHeight
            visible: tile.switchable
        }
    }

    KorvexSwitch {
        id: control
        objectName: tile.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: tile.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: tile.switchable
        checked: tile.value
        enabled: !tile.locked
        Accessible.name: tile.title
        Accessible.description: tile.subtitle
        onToggled: {
            const on = checked
            tile.toggledTo(on)
            checked = Qt.binding(() => tile.value)
        }
    }
}
