import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Support

// One ticket's conversation, and a reply to it unless the ticket is closed.
Page {
    id: screen
    objectName: "ticketThreadScreen"
    title: qsTrId("myTickets")
    background: Rectangle { color: KorvexTheme.background }

    property string ticketId
    readonly property alias thread: thread
    readonly property alias composer: composer

    TicketThreadModel {
        id: thread
        provider: SupportProvider
        ticketId: screen.ticketId
        onReplied: composer.text = ""
        onReplyFailed: messages.show(qsTrId("ticketSendFailed"), 3000)
    }

    Component.onCompleted: thread.reload()

    function send() {
        thread.reply(composer.text)
    }

    header: ScreenHeader {
        page: screen
        title: screen.title
        IconButton {
            objectName: "threadRefresh"
            iconName: "sync"
            iconSize: 20
            tip: qsTrId("ticketsRefresh")
            onClicked: thread.reload()
        }
    }

    BusyIndicator {
        objectName: "threadLoading"
        anchors.centerIn: parent
        running: thread.loading
        visible: running
    }

    TicketsState {
        objectName: "threadError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !thread.loading && thread.failed
        iconName: "error"
        iconColor: KorvexTheme.error
        text: qsTrId("ticketsListError")
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !thread.loading && thread.loaded
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            spacing: 8
            Text {
                objectName: "threadTitle"
                Layout.fillWidth: true
                text: "#" + thread.number + " — " + thread.subject
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TicketStatusChip {
                objectName: "threadStatus"
                kind: thread.statusKind
                text: thread.statusText
            }
            ThinDivider {
                Layout.fillWidth: true
                Layout.topMargin: 4
            }
        }

        ListView {
            id: messagesView
            objectName: "threadMessages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 16
            rightMargin: 16
            topMargin: 12
            bottomMargin: 16
            spacing: 10
            clip: true
            model: thread
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY < originY - 64) thread.reload()
            ScrollBar.vertical: ScrollBar {}

            delegate: MessageBubble {
                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            }
            // The newest message is the one to read, once the rows are laid out.
            onCountChanged: toEnd.restart()
            Timer {
                id: toEnd
                interval: 0
                onTriggered: messagesView.positionViewAtEnd()
            }

            Text {
                objectName: "threadEmpty"
                anchors.top: parent.top
                anchors.topMargin: 24
                width: messagesView.width
                visible: messagesView.count === 0
                text: qsTrId("ticketsEmpty")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }
        }

        Rectangle {
            objectName: "threadClosedNotice"
            Layout.fillWidth: true
            visible: thread.closed
            implicitHeight: closedText.implicitHeight + 32
            color: KorvexTheme.surfaceContainerHighest
            Text {
                id: closedText
                anchors.centerIn: parent
                width: parent.width - 32
                text: qsTrId("ticketClosedNotice")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: !thread.closed
            implicitHeight: composerRow.implicitHeight + 24
            color: KorvexTheme.surface
            ThinDivider { anchors.top: parent.top; width: parent.width }

            RowLayout {
                id: composerRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(composer.implicitHeight, composer.lineHeight * 5 + composer.topPadding + composer.bottomPadding)
                    TextArea {
                        id: composer
                        objectName: "threadComposer"
                        readonly property real lineHeight: fontMetrics.lineSpacing
                        enabled: !thread.sending
                        placeholderText: qsTrId("ticketReplyHint")
                        wrapMode: TextEdit.Wrap
                        color: KorvexTheme.textOnSurface
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.bodySize
                        Accessible.name: qsTrId("ticketReplyHint")
                        // The server keeps no more than this of a reply.
                        onTextChanged: if (length > 5000) remove(5000, length)
                        FontMetrics { id: fontMetrics; font: composer.font }
                    }
                }

                Item {
                    implicitWidth: Math.max(sendButton.implicitWidth, 48)
                    implicitHeight: sendButton.implicitHeight
                    Layout.alignment: Qt.AlignBottom
                    FilledButton {
                        id: sendButton
                        objectName: "threadSend"
                        anchors.centerIn: parent
                        visible: !thread.sending
                        text: qsTrId("ticketSend")
                        onClicked: screen.send()
                    }
                    BusyIndicator {
                        objectName: "threadSending"
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        visible: thread.sending
                        running: visible
                    }
                }
            }
        }
    }

    TransientMessages { id: messages }
}
