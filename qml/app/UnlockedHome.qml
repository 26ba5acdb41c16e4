import QtQuick
import Korvex
import Korvex.App

// Signed in and unlocked: the main screen, with the binder that feeds the
// account's servers to the tunnel for as long as it is shown.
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
