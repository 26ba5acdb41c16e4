import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The frame of the passphrase screens: a back arrow and the title, the
// content centred at most 480 wide and scrollable, and the screen's
// transient messages.
Page {
    id: frame

    default property alias content: column.data
    readonly property alias messages: messages
    // False while the back arrow would lose something (never here: the
    // screens decide by closing themselves).
    property bool canGoBack: true

    // The screen is done; `result` is true when it ended in a session.
    signal closed(bool result)

    background: Rectangle { color: KorvexTheme.background }

    header: RowLayout {
        spacing: 4
        IconButton {
            id: back
            objectName: "backButton"
            Layout.margins: 8
            visible: frame.canGoBack
            iconName: "back"
            mirrorIcon: true
            iconColor: KorvexTheme.textOnSurface
            tip: qsTrId("back")
            onClicked: frame.closed(false)
        }
        PageTitle {
            Layout.fillWidth: true
            Layout.leftMargin: back.visible ? 0 : 16
            Layout.topMargin: back.visible ? 0 : 16
            text: frame.title
        }
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)

        ColumnLayout {
            id: column
            width: Math.min(480, flick.width - 40)
            x: (flick.width - width) / 2
            y: Math.max(16, (flick.contentHeight - implicitHeight) / 2 - 24)
            spacing: 16
        }
    }

    TransientMessages {
        id: messages
    }
}
