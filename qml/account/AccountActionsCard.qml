import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Sync now, lock now (with a PIN) and sign out. A sync never runs twice at once; signing out asks
// first, then hands over to the account model, which stops the tunnel (at
// most 6 s), forgets the account's tunnel data and signs out, whatever
// becomes of this page meanwhile.
KorvexCard {
    id: card
    objectName: "accountActionsCard"

    readonly property alias signOutDialog: confirm
    property bool syncing: false
    readonly property bool signingOut: AccountProvider.signingOut
    readonly property bool canLock: LockProvider.loaded && LockProvider.pinSet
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
        AccountProvider.signOutTask()
    }

    padding: 0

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

        ThinDivider {
            Layout.fillWidth: true
            visible: card.canLock
        }

        ActionTile {
            objectName: "lockNowTile"
            Layout.fillWidth: true
            visible: card.canLock
            iconName: "lock"
            text: qsTrId("lockNow")
            subtitle: qsTrId("lockNowDesc")
            onClicked: LockProvider.lockNow()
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
