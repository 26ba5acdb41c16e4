import QtQuick
import Korvex
import Korvex.SignIn
import Korvex.App

// The root gate: a progress page until the account state has loaded, the
// sign-in screen while signed out, and the signed-in branch otherwise. Each
// branch is built only while it is shown.
Item {
    id: gate
    objectName: "authGate"

    readonly property bool accountLoaded: AccountProvider.loaded
    readonly property bool signedIn: AccountProvider.signedIn

    Loader {
        id: branch
        objectName: "authGateBranch"
        anchors.fill: parent
        focus: true
        sourceComponent: !gate.accountLoaded ? loading
                                            : (gate.signedIn ? signedInBranch : signedOut)
    }

    Component {
        id: loading
        ProgressPage {}
    }

    // A sign-in screen opened from the login screen's other ways in. It
    // covers the window rather than living inside the login screen: a new
    // anonymous account is signed in before its passphrase is shown, and
    // the disclosure must outlast the login screen it came from.
    property string otherWayLanguage: ""

    function openOtherWay(component, language) {
        otherWayLanguage = language
        otherWay.sourceComponent = component
        otherWay.active = true
    }

    function closeOtherWay() {
        otherWay.active = false
        otherWay.sourceComponent = null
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
        function onQrLoginRequested(language) { gate.openOtherWay(qrLogin, language) }
        function onPassphraseLoginRequested(language) { gate.openOtherWay(passphraseLogin, language) }
        function onPassphraseSignupRequested(language) { gate.openOtherWay(passphraseSignup, language) }
    }

    Component {
        id: signedOut
        LoginScreen {}
    }

    Component {
        id: qrLogin
        QrLoginDisplayScreen {}
    }

    Component {
        id: passphraseLogin
        PassphraseLoginScreen {}
    }

    Component {
        id: passphraseSignup
        PassphraseSignupScreen {}
    }

    Component {
        id: signedInBranch
        SignedInBranch {}
    }
}
