import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex

// Signing in by e-mail and password: the least the app needs while signed
// out. Error codes of the account state are shown as they come.
Rectangle {
    id: page
    objectName: "signedOutPage"
    color: KorvexTheme.background

    function signIn() {
        if (AccountProvider.busy || email.text.length === 0 || password.text.length === 0)
            return
        AccountProvider.loginTask(email.text, password.text, Qt.uiLanguage.substring(0, 2))
            .then(ok => { if (ok) password.clear() })
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: "Korvex"
            font.pixelSize: 28
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }

        TextField {
            id: email
            objectName: "emailField"
            Layout.fillWidth: true
            placeholderText: "Email"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            enabled: !AccountProvider.busy
            Accessible.name: "Email"
            onAccepted: password.forceActiveFocus()
        }

        TextField {
            id: password
            objectName: "passwordField"
            Layout.fillWidth: true
            placeholderText: "Password"
            echoMode: TextInput.Password
            enabled: !AccountProvider.busy
            // A password field keeps its text off the accessibility bus.
            Accessible.description: "Password"
            onAccepted: page.signIn()
        }

        Label {
            objectName: "loginErrorLabel"
            Layout.fillWidth: true
            visible: AccountProvider.loginError.length > 0
            text: AccountProvider.loginError
            color: Material.color(Material.Red)
            wrapMode: Text.Wrap
        }

        Button {
            objectName: "signInButton"
            Layout.fillWidth: true
            text: qsTrId("signIn")
            highlighted: true
            enabled: !AccountProvider.busy && email.text.length > 0 && password.text.length > 0
            Accessible.name: text
            Accessible.onPressAction: page.signIn()
            onClicked: page.signIn()
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: AccountProvider.busy
            visible: running
        }
    }
}
