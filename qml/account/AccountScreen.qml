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
    // Shown once the profile names at least one way in.
    readonly property bool showsMethods: profile.hasPassphrase === true || profile.hasPassword === true
                                         || (profile.oauthProvider || "").length > 0
    readonly property string methodsSummary: {
        const items = []
        if (profile.hasPassphrase === true)
            items.push(qsTrId("authMethodsSummaryPassphrase"))
        if (profile.hasPassword === true)
            items.push(qsTrId("authMethodsSummaryEmail"))
        if (profile.oauthProvider === "google")
            items.push("Google")
        return items.length > 0 ? qsTrId("authMethodsSummary").arg(items.join(qsTrId("authMethodsSummarySeparator"))) : qsTrId("authMethodsSummaryNone")
    }

    // Keyboard and screen-reader users reach the tiles below the fold by
    // focus; the page scrolls them into view.
    FocusFollowingFlickable {
        id: scroller
        objectName: "accountScroller"
        anchors.fill: parent
        visible: AccountProvider.signedIn
        contentHeight: column.implicitHeight + 64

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

            SectionHeader {
                text: qsTrId("subscription")
            }

            AccountSubscriptionCard {
                Layout.fillWidth: true
            }

            AccountPlacesCard {
                Layout.fillWidth: true
                Layout.topMargin: 12
            }

            SectionHeader {
                objectName: "authMethodsHeader"
                visible: screen.showsMethods
                text: qsTrId("authMethodsTitle")
            }

            KorvexCard {
                Layout.fillWidth: true
                visible: screen.showsMethods
                padding: 0
                contentItem: ActionTile {
                    objectName: "authMethodsTile"
                    iconName: "lock"
                    text: qsTrId("authMethodsManage")
                    subtitle: screen.methodsSummary
                    chevron: true
                    onClicked: Navigation.push(Navigation.AuthMethods)
                }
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
