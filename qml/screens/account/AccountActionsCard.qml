import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// Sync now and sign out. A sync never runs twice at once; signing out asks
// first, then stops the tunnel (at most 6 s), forgets the account's tunnel
// data and signs out.
KorvexCard {
    id: card
    objectName: "accountActionsCard"

    readonly property alias signOutDialog: confirm
    property bool syncing: false
    property bool signingOut: false
    // The longest the tunnel may take to stop before signing out goes on.
    property int disconnectLimitMs: 6000
    // Outcome messages for the page to show.
    signal message(string text, int durationMs)

    function sync() {
        if (syncing)
            return
        syncing = true
        AccountProvider.refreshConfigTask().then(answered => {
            if (!card)
                return
            card.message(answered ? qsTrId("syncedJustNow") : qsTrId("syncFailed"), answered ? 2000 : 3000)
            card.syncing = false
        })
    }

    function signOut() {
        signingOut = true
        _stopSettled = false
        disconnectLimit.start()
        TunnelProvider.disconnect().then(card._afterDisconnect, card._afterDisconnect)
    }

    // Once: when the tunnel stopped, failed to stop, or took too long.
    property bool _stopSettled: false
    function _afterDisconnect() {
        if (_stopSettled)
            return
        _stopSettled = true
        disconnectLimit.stop()
        const logout = () => AccountProvider.logoutTask()
        TunnelProvider.resetAccountState().then(logout, logout)
    }

    padding: 0

    Timer {
        id: disconnectLimit
        interval: card.disconnectLimitMs
        onTriggered: card._afterDisconnect()
    }

    KorvexDialog {
        id: confirm
        objectName: "signOutDialog"
        // Sized by the window, not by the card it is declared in.
        parent: Overlay.overlay
        title: qsTrId("signOutConfirmTitle")
        text: qsTrId("signOutConfirmBody")
        confirmText: qsTrId("signOut")
        destructive: true
        onConfirmed: card.signOut()
    }

    contentItem: ColumnLayout {
        spacing: 0

        ActionTile {
            objectName: "syncTile"
            Layout.fillWidth: true
            iconName: "sync"
            text: card.syncing ? qsTrId("syncing") : qsTrId("syncNow")
            busy: card.syncing
            onClicked: card.sync()
        }

        ThinDivider { Layout.fillWidth: true }

        ActionTile {
            objectName: "signOutTile"
            Layout.fillWidth: true
            iconName: "logout"
            text: qsTrId("signOut")
            tone: KorvexTheme.error
            busy: card.signingOut
            onClicked: confirm.open()
        }
    }
}
