import QtQuick
import Korvex

// A switch that needs the host's presence check: it asks once, when
// created, whether the check is there; until the answer it shows its
// normal line but cannot be changed, and without a check it says so.
SecurityTile {
    id: tile

    property string description
    // Unknown (undefined) until the model answers.
    property var available: undefined

    switchable: true
    locked: available !== true
    subtitle: available === false ? qsTrId("lockBiometricUnavailable") : description

    Component.onCompleted: LockProvider.biometricAvailableTask().then(answer => {
        if (tile)
            tile.available = answer
    })
}
