import QtQuick
import QtQuick.Layouts
import Korvex

// A setting's title followed by its help button (none without a help text).
RowLayout {
    id: root

    property string title
    property string body
    property string whenText
    property alias helpButton: help
    property int fontSize: 15

    spacing: 2

    Text {
        objectName: "titleText"
        // Alone it takes the row; with the button it keeps its own width,
        // so the button follows the text.
        Layout.fillWidth: !help.visible
        Layout.maximumWidth: help.visible ? root.width - help.width - root.spacing : -1
        text: root.title
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: KorvexTheme.fontFamily
        font.pixelSize: root.fontSize
        font.weight: Font.Medium
        color: KorvexTheme.textOnSurface
        Accessible.ignored: true
    }
    HelpButton {
        id: help
        objectName: "helpButton"
        visible: root.body.length > 0
        title: root.title
        body: root.body
        whenText: root.whenText
    }
    Item {
        Layout.fillWidth: true
        visible: help.visible
    }
}
