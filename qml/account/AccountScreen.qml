import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The account page: who is signed in, the number to quote to support, and
// the account actions. Empty while signed out.
Item {
    id: screen
    objectName: "accountScreen"

    readonly property var profile: AccountProvider.me
    readonly property string accountNumber: profile.accountNumber || ""

    Flickable {
        id: scroller
        objectName: "accountScroller"
        anchors.fill: parent
        visible: AccountProvider.signedIn
        contentHeight: column.implicitHeight + 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 20
            y: 48
            width: scroller.width - 40
            spacing: 12

            PageTitle {
                Layout.fillWidth: true
                text: qsTrId("account")
                font.pixelSize: 24
            }

            AccountProfileCard {
                Layout.fillWidth: true
                Layout.topMargin: 4
                profile: screen.profile
            }

            SectionHeader {
                objectName: "accountNumberHeader"
                visible: screen.accountNumber.length > 0
                text: qsTrId("accountIdHeader")
            }

            AccountNumberCard {
                Layout.fillWidth: true
                visible: screen.accountNumber.length > 0
                accountNumber: screen.accountNumber
                onCopied: messages.show(qsTrId("copied"), 4000)
            }

            AccountSupportCard {
                Layout.fillWidth: true
                Layout.topMargin: 12
            }

            AccountActionsCard {
                Layout.fillWidth: true
                Layout.topMargin: 12
                onMessage: (text, durationMs) => messages.show(text, durationMs)
            }
        }
    }

    TransientMessages {
        id: messages
    }
}
