import QtQuick
import QtQuick.Controls
import Korvex

// The presence check before a sensitive action (approving a sign-in by QR
// code): show(reason) gives a promise of true when the action may go ahead.
// Without a PIN it warns and lets the user choose; with biometric unlock it
// tries that first; otherwise, or when that fails, it asks for the PIN.
Item {
    id: gate
    objectName: "localAuthGate"

    readonly property alias noLockDialog: noLock
    readonly property alias pinPrompt: prompt
    property var _resolve: null

    function _answer(passed) {
        const resolve = _resolve
        _resolve = null
        if (resolve)
            resolve(passed)
    }

    function show(reason) {
        return new Promise(resolve => {
            gate._resolve = resolve
            if (!LockProvider.pinSet) {
                noLock.open()
            } else if (LockProvider.biometricEnabled) {
                LockProvider.tryUnlockWithBiometricTask(reason).then(passed => {
                    if (!gate)
                        return
                    if (passed)
                        gate._answer(true)
                    else
                        prompt.open()
                })
            } else {
                prompt.open()
            }
        })
    }

    KorvexDialog {
        id: noLock
        objectName: "localAuthNoLockDialog"
        parent: Overlay.overlay
        title: qsTrId("localAuthNoLockTitle")
        text: qsTrId("localAuthNoLockBody")
        confirmText: qsTrId("localAuthContinue")
        onConfirmed: gate._answer(true)
        onCancelled: gate._answer(false)
    }

    PinPromptDialog {
        id: prompt
        onAnswered: passed => gate._answer(passed)
    }

    Component.onDestruction: _answer(false)
}
