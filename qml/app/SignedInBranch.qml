import QtQuick
import Korvex
import Korvex.App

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
        // By address, as the gate's branches: the lock screen's QML is
        // compiled only on a start that shows it.
        source: !LockProvider.loaded ? "qrc:/qt/qml/Korvex/App/ProgressPage.qml"
                                     : (branch.locked ? "qrc:/qt/qml/Korvex/Lock/PinLockScreen.qml"
                                                      : "qrc:/qt/qml/Korvex/App/UnlockedHome.qml")
    }
}
