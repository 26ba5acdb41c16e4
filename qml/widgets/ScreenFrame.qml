import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// The frame of a screen that covers the window and hands a result back (the
// passphrase and QR screens): a back arrow and the title, the content
// centred at most `columnWidth` wide and scrollable, and the screen's
// transient messages.
Page {
    id: frame

    default property alias content: column.data
    readonly property alias messages: messages
    // Buttons at the end of the title line.
    property alias actions: actionRow.data
    // What covers the whole content area instead of the centred column
    // (a camera picture), above it.
    property alias overlay: overlayArea.data
    property int columnWidth: 480
    // False while the back arrow would lose something (never here: the
    // screens decide by closing themselves).
    property bool canGoBack: true
    // What leaving by the back arrow or Escape hands back.
    property var leftResult: false

    // The screen is done; `result` is what it hands back (true for a
    // session won or an action done, false when left).
    signal closed(var result)

    Keys.onEscapePressed: event => {
        if (frame.canGoBack)
            frame.closed(frame.leftResult)
        event.accepted = true
    }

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
            onClicked: frame.closed(frame.leftResult)
        }
        PageTitle {
            Layout.fillWidth: true
            Layout.leftMargin: back.visible ? 0 : 16
            Layout.topMargin: back.visible ? 0 : 16
            text: frame.title
        }
        RowLayout {
            id: actionRow
            Layout.rightMargin: 8
            spacing: 4
        }
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)

        ColumnLayout {
            id: column
            width: Math.min(frame.columnWidth, flick.width - 40)
            x: (flick.width - width) / 2
            y: Math.max(16, (flick.contentHeight - implicitHeight) / 2 - 24)
            spacing: 16
        }
    }

    Item {
        id: overlayArea
        anchors.fill: parent
        z: 1
    }

    TransientMessages {
        id: messages
    }
}
