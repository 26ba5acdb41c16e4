pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Korvex

// A small help icon beside a setting's title; it opens a sheet explaining
// the setting. The sheet exists only while it is shown.
IconButton {
    id: button

    property string title
    property string body
    property string whenText
    // The sheet while it is open.
    property HelpSheet sheet: null

    implicitWidth: 26
    implicitHeight: 26
    iconName: "help"
    iconSize: 18
    tip: title
    Accessible.description: qsTrId("helpWhenToEnable")
    // A hidden control stays in the accessibility tree unless it is taken
    // out: a screen reader would offer a help button the row does not show.
    Accessible.ignored: !visible
    onClicked: open()

    function open() {
        if (!sheet)
            sheet = sheetComponent.createObject(button)
        sheet.open()
    }

    Component {
        id: sheetComponent
        HelpSheet {
            id: helpSheet
            title: button.title
            body: button.body
            whenText: button.whenText
            onClosed: {
                button.sheet = null
                helpSheet.destroy()
            }
        }
    }
}
