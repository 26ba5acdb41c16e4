import QtQuick
import Korvex

// The root gate: a progress page until the account state has loaded, the
// sign-in screen while signed out, and the signed-in branch otherwise. Each
// branch is built only while it is shown, and named by address so that its
// QML is compiled only when it is first shown: a signed-in start never
// compiles the sign-in screens, nor a signed-out one the main screen.
Item {
    id: gate
    objectName: "authGate"

    readonly property bool accountLoaded: AccountProvider.loaded
    readonly property bool signedIn: AccountProvider.signedIn
    readonly property string signIn: "qrc:/qt/qml/Korvex/SignIn/"

    Loader {
        id: branch
        objectName: "authGateBranch"
        anchors.fill: parent
        focus: true
        source: !gate.accountLoaded ? "qrc:/qt/qml/Korvex/App/ProgressPage.qml"
                                    : (gate.signedIn ? "qrc:/qt/qml/Korvex/App/SignedInBranch.qml"
                                                     : gate.signIn + "LoginScreen.qml")
    }

    // A sign-in screen opened from the login screen's other ways in. It
    // covers the window rather than living inside the login screen: a new
    // anonymous account is signed in before its passphrase is shown, and
    // the disclosure must outlast the login screen it came from.
    property string otherWayLanguage: ""

    function openOtherWay(url, language) {
        otherWayLanguage = language
        otherWay.source = url
        otherWay.active = true
    }

    function closeOtherWay() {
        otherWay.active = false
        otherWay.source = ""
    }

    Loader {
        id: otherWay
        objectName: "otherWaySignIn"
        anchors.fill: parent
        z: 1
        active: false
        onLoaded: (item as Item).forceActiveFocus()
    }

    Binding {
        target: otherWay.item
        property: "language"
        value: gate.otherWayLanguage
        when: otherWay.item !== null
    }

    Connections {
        target: otherWay.item
        ignoreUnknownSignals: true
        function onClosed() { gate.closeOtherWay() }
    }

    Connections {
        target: branch.item
        ignoreUnknownSignals: true
        function onQrLoginRequested(language) {
            gate.openOtherWay(gate.signIn + "QrLoginDisplayScreen.qml", language)
        }
        function onPassphraseLoginRequested(language) {
            gate.openOtherWay(gate.signIn + "PassphraseLoginScreen.qml", language)
        }
        function onPassphraseSignupRequested(language) {
            gate.openOtherWay(gate.signIn + "PassphraseSignupScreen.qml", language)
        }
    }
}
