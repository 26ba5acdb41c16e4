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

    Component {
        id: signedOut
        LoginScreen {}
    }

    Component {
        id: signedInBranch
        SignedInBranch {}
    }
}
