import QtQuick
import QtQuick.Controls.impl
import Korvex

// The centred word of an empty or failed ticket list: an icon over a line.
Column {
    id: state
    property string iconName
    property color iconColor: KorvexTheme.textOnSurfaceVariant
    property string text

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    IconImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 56
        height: 56
        sourceSize.width: 112
        sourceSize.height: 112
        source: "qrc:/qt/qml/Korvex/icons/" + state.iconName + ".svg"
        color: state.iconColor
    }
    Text {
        width: state.width
        text: state.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
    }
}
