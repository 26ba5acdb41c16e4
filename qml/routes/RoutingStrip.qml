import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// A full-width line of news under the counter: why the policy is inactive,
// or what went wrong reading it.
Rectangle {
    id: strip

    property string text
    property string iconName: "help"
    property color tone: KorvexTheme.textOnSecondaryContainer

    implicitHeight: row.implicitHeight + 20
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10
        IconImage {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            sourceSize.width: 36
            sourceSize.height: 36
            source: "qrc:/qt/qml/Korvex/icons/" + strip.iconName + ".svg"
            color: strip.tone
        }
        Text {
            Layout.fillWidth: true
            text: strip.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: strip.tone
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize + 1
        }
    }
}
