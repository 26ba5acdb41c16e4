import QtQuick
import QtQuick.Controls.impl
import Korvex
import Korvex.Widgets

// The centred word of an empty or failed account-area screen: an icon, a
// line, and a button when the screen offers to try again.
Column {
    id: area
    property string iconName
    property color iconColor: KorvexTheme.textOnSurfaceVariant
    property int iconSize: 56
    property string text
    property string actionText: ""
    signal action()

    width: parent ? parent.width : 320
    spacing: 14

    IconImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: area.iconSize
        height: area.iconSize
        sourceSize.width: area.iconSize * 2
        sourceSize.height: area.iconSize * 2
        source: "qrc:/qt/qml/Korvex/icons/" + area.iconName + ".svg"
        color: area.iconColor
        Accessible.ignored: true
    }
    Text {
        objectName: "areaStateText"
        width: area.width
        text: area.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    OutlinedButton {
        objectName: "areaStateAction"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: area.actionText.length > 0
        text: area.actionText
        onClicked: area.action()
    }
}
