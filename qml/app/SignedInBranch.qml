import QtQuick
import Korvex
import Korvex.App
import Korvex.Lock

// Signed in: the progress page until the lock has loaded, the lock screen
// while a PIN is set and the app is locked, and otherwise the main screen
// with the binder that feeds the account's servers to the tunnel. Only the
// page shown is built, so nothing of the main screen exists behind the lock.
Item {
    id: branch
    objectName: "signedInBranch"
    focus: true

    readonly property bool locked: LockProvider.pinSet && LockProvider.locked

    // Failed tunnel starts go to the account server while signed in.
    ConnectErrorHook {
        account: AccountProvider
        tunnel: TunnelProvider
    }

    Loader {
        objectName: "signedInContent"
        anchors.fill: parent
        focus: true
        sourceComponent: !LockProvider.loaded ? loading : (branch.locked ? lockScreen : unlocked)
    }

    Component {
        id: loading
        ProgressPage {}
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
