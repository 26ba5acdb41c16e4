import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Support

// The end of the engine's log, newest lines in view: to read, copy or
// empty it. Pushed from the app settings.
Page {
    id: screen
    objectName: "logScreen"
    title: qsTrId("logs")
    background: Rectangle { color: KorvexTheme.background }

    readonly property alias viewer: viewer
    // What the page shows, and what copy puts on the clipboard.
    readonly property string shownText: viewer.error.length > 0 ? qsTrId("logsReadError").arg(viewer.error)
                                                                  : viewer.text

    LogViewer {
        id: viewer
        onCleared: messages.show(qsTrId("logsClearSuccess"), 1000)
    }

    Component.onCompleted: viewer.reload()

    function scrollToEnd() {
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    header: RowLayout {
        spacing: 4
        BackButton {
            id: back
            Layout.leftMargin: 8
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            page: screen
            view: screen.StackView.view
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: back.visible ? 0 : 16
            text: screen.title
            color: KorvexTheme.textOnSurface
            font.pixelSize: 20
            font.weight: Font.Bold
            font.letterSpacing: -0.3
            Accessible.role: Accessible.Heading
        }
        IconButton {
            objectName: "logsCopy"
            visible: screen.shownText.length > 0
            iconName: "copy"
            iconSize: 20
            tip: qsTrId("shareConfig")
            onClicked: {
                viewer.copy(screen.shownText)
                messages.show(qsTrId("logsCopySuccess"), 1000)
            }
        }
        IconButton {
            objectName: "logsClear"
            visible: screen.shownText.length > 0
            iconName: "delete"
            iconSize: 20
            tip: qsTrId("logsClear")
            onClicked: viewer.clear()
        }
        IconButton {
            objectName: "logsRefresh"
            Layout.rightMargin: 8
            iconName: "sync"
            iconSize: 20
            tip: qsTrId("logsRefresh")
            onClicked: viewer.reload()
        }
    }

    BusyIndicator {
        objectName: "logsLoading"
        anchors.centerIn: parent
        running: viewer.loading
        visible: running
    }

    Label {
        objectName: "logsEmpty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        visible: !viewer.loading && screen.shownText.length === 0
        text: qsTrId("logsNotFound") + "\n" + viewer.path
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: KorvexTheme.textOnSurfaceVariant
        font.pixelSize: 14
    }

    Flickable {
        id: flick
        objectName: "logsFlick"
        anchors.fill: parent
        visible: !viewer.loading && screen.shownText.length > 0
        contentWidth: width
        contentHeight: logText.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The text changes only when the log is read again: show its end.
        onContentHeightChanged: screen.scrollToEnd()
        onHeightChanged: screen.scrollToEnd()
        ScrollBar.vertical: ScrollBar { objectName: "logsScrollBar"; policy: ScrollBar.AlwaysOn }

        TextEdit {
            id: logText
            objectName: "logsText"
            width: flick.width - 12
            padding: 12
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            text: screen.shownText
            wrapMode: TextEdit.WrapAnywhere
            textFormat: TextEdit.PlainText
            font.family: "monospace"
            font.pixelSize: 11
            color: KorvexTheme.textOnSurface
            selectionColor: KorvexTheme.selectedTint
            selectedTextColor: KorvexTheme.textOnSurface
            Accessible.role: Accessible.EditableText
            Accessible.name: screen.title
        }
    }

    TransientMessages { id: messages }
}
