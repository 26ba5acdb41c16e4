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

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 12

        Label {
            objectName: "accountEmailLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: AccountProvider.me.email || AccountProvider.me.accountNumber || ""
        }

        Button {
            objectName: "signOutButton"
            Layout.fillWidth: true
            text: qsTr("Sign out")
            Accessible.name: text
            Accessible.onPressAction: AccountProvider.logoutTask()
            onClicked: AccountProvider.logoutTask()
        }
    }
}
