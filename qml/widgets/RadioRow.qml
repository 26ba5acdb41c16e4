import QtQuick
import QtQuick.Controls
import Korvex
// Its own module by name: the painted flags are C++ types, which the folder
// import alone does not bring.
import Korvex.Widgets

// One radio entry of a sheet: an optional leading item, the text, and the
// radio mark at the end; the checked entry is marked in primary.
ItemDelegate {
    id: row
    property bool selected: false
    // A painted flag before the text, or a globe for "System".
    property string flagCode: ""
    property bool globe: false
    signal activated()

    width: parent ? parent.width : implicitWidth
    leftPadding: 24
    rightPadding: 24
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: selected
    Accessible.onPressAction: row.clicked()
    onClicked: activated()

    contentItem: Row {
        spacing: 16
        LocaleFlag {
            anchors.verticalCenter: parent.verticalCenter
            code: row.flagCode
            visible: row.flagCode.length > 0
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.globe
            width: 28
            text: "\u{1F310}"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18
            color: KorvexTheme.textOnSurfaceVariant
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 40 - (row.flagCode.length > 0 || row.globe ? 44 : 0)
            text: row.text
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            color: KorvexTheme.textOnSurface
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: row.selected ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: KorvexTheme.primary
                visible: row.selected
            }
        }
    }
    background: Rectangle {
        color: row.down || row.visualFocus ? KorvexTheme.selectedTint : "transparent"
    }
}
