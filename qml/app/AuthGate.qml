import QtQuick
import Korvex
import Korvex.SignIn
import Korvex.App
import Korvex.Lock

// The root gate: a progress page until the account state has loaded, the
// sign-in screen while signed out, and the signed-in branch otherwise: the
// progress page until the lock has loaded, the lock screen while a PIN is set
// and the app is locked, the main screen otherwise. Each branch is built only
// while it is shown, so nothing of the main screen exists behind the lock.
Item {
    id: gate
    objectName: "authGate"

    readonly property bool accountLoaded: AccountProvider.loaded
    readonly property bool signedIn: AccountProvider.signedIn
    readonly property bool lockLoaded: LockProvider.loaded
    readonly property bool locked: LockProvider.pinSet && LockProvider.locked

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
        Item {
            objectName: "signedInBranch"
            focus: true

            // Failed tunnel starts go to the account server while signed in.
            ConnectErrorHook {
                account: AccountProvider
                tunnel: TunnelProvider
            }

            Loader {
                objectName: "signedInContent"
                anchors.fill: parent
                focus: true
                sourceComponent: !gate.lockLoaded ? loading : (gate.locked ? lockScreen : unlocked)
            }
        }
    }

    Component {
        id: lockScreen
        PinLockScreen {}
    }

    Component {
        id: unlocked
        Item {
            AccountConfigBinder {
                objectName: "accountConfigBinder"
                account: AccountProvider
                tunnel: TunnelProvider
            }

            MainScreen {
                anchors.fill: parent
            }
        }
    }
}
