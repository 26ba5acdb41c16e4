import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// What the signed-in branch shows until the main screen takes its place:
// the account and a way to sign out.
Rectangle {
    id: page
    objectName: "signedInPage"
    color: KorvexTheme.background

    // The profile is a plain map whose keys only the server knows.
    readonly property var profile: AccountProvider.me

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 12

        Label {
            objectName: "accountEmailLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: page.profile.email || page.profile.accountNumber || ""
        }

        Button {
            objectName: "signOutButton"
            Layout.fillWidth: true
            text: qsTrId("signOut")
            Accessible.name: text
            Accessible.onPressAction: AccountProvider.logoutTask()
            onClicked: AccountProvider.logoutTask()
        }
    }
}
