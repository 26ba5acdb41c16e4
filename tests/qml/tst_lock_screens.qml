import QtQuick
import QtQuick.Controls
import QtTest
import Korvex
import Korvex.App
import Korvex.Lock
import Korvex.Widgets
import Korvex.Settings
import Korvex.Account
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "LockScreens"
    when: windowShown
    visible: true
    width: 860
    height: 800

    Component {
        id: lockScreen
        PinLockScreen {
            width: 860
            height: 800
        }
    }

    Component {
        id: setupScreen
        PinSetupScreen {
            width: 860
            height: 800
        }
    }

    Component {
        id: securityScreen
        SecuritySettingsScreen {
            width: 860
            height: 800
        }
    }

    Component {
        id: authGate
        AuthGate {
            width: 860
            height: 800
        }
    }

    Component {
        id: localAuthGate
        LocalAuthGate {}
    }

    Component {
        id: settingsScreen
        AppSettingsScreen {
            width: 860
            height: 800
        }
    }

    Component {
        id: actionsCard
        AccountActionsCard {
            width: 600
        }
    }

    SignalSpy {
        id: finishedSpy
        signalName: "finished"
    }

    function initTestCase() {
        Rig.addServer("h1:443")
    }

    function cleanup() {
        Rig.removeLockPin()
        Rig.answerPresence(true, true)
        LocaleProvider.setLocale("en")
        if (AccountProvider.signedIn) {
            Rig.signOut()
            Rig.addServer("h1:443")
        }
    }

    function locked(pin) {
        verify(Rig.setLockPin(pin))
        LockProvider.lockNow()
        verify(LockProvider.locked)
    }

    // A digit pressed while a check runs is dropped, as a person would see
    // on the dots: each key waits for the check before it.
    function press(screen, keys) {
        for (const key of keys) {
            tryCompare(screen, "verifying", false)
            mouseClick(Find.named(screen, "pinKey" + key))
        }
    }

    function confirmDialog(dialog) {
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogConfirm"))
    }

    function cancelDialog(dialog) {
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogCancel"))
    }

    // ---- The lock screen ----

    function test_rightPinUnlocksOnItsLastDigit_data() {
        return [
            { tag: "four digits", pin: "1234" },
            { tag: "five digits", pin: "24680" },
            { tag: "six digits", pin: "135790" }
        ]
    }

    function test_rightPinUnlocksOnItsLastDigit(data) {
        locked(data.pin)
        const screen = createTemporaryObject(lockScreen, testCase)
        press(screen, data.pin)
        tryCompare(LockProvider, "locked", false)
        compare(screen.entered, "")
        compare(screen.errorText, "")
    }

    function test_wrongPinIsSilentUntilTheSixthDigit() {
        locked("1234")
        const screen = createTemporaryObject(lockScreen, testCase)
        const dots = Find.named(screen, "pinDots")
        press(screen, "9999")
        tryCompare(screen, "verifying", false)
        compare(screen.entered, "9999")
        compare(dots.count, 4)
        compare(screen.errorText, "")
        press(screen, "9")
        tryCompare(screen, "verifying", false)
        compare(screen.errorText, "")
        press(screen, "9")
        tryCompare(screen, "errorText", "Wrong PIN")
        verify(screen.shaking)
        compare(screen.entered, "")
        compare(dots.count, 0)
        tryCompare(screen, "shaking", false, 1000)
        verify(LockProvider.locked)
        // The keypad stays usable.
        press(screen, "1234")
        tryCompare(LockProvider, "locked", false)
    }

    function test_backspaceAndKeyboard() {
        locked("123456")
        const screen = createTemporaryObject(lockScreen, testCase)
        screen.forceActiveFocus()
        // Backspace with nothing entered does nothing.
        keyClick(Qt.Key_Backspace)
        compare(screen.entered, "")
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_Backspace)
        compare(screen.entered, "12")
        mouseClick(Find.named(screen, "pinKeyBackspace"))
        compare(screen.entered, "1")
        keyClick(Qt.Key_A)
        compare(screen.entered, "1")
        for (const key of [Qt.Key_2, Qt.Key_3, Qt.Key_4])
            keyClick(key)
        tryCompare(screen, "verifying", false)
        compare(screen.entered, "1234")
        keyClick(Qt.Key_5)
        tryCompare(screen, "verifying", false)
        keyClick(Qt.Key_6)
        tryCompare(LockProvider, "locked", false)
    }

    // Typed faster than the store answers: the digits typed while a check
    // runs are kept and typed on, one check at a time.
    function test_quickTypingLosesNoDigit_data() {
        return [
            { tag: "right six-digit PIN", pin: "135790", typed: "135790", unlocks: true },
            { tag: "right five-digit PIN", pin: "24680", typed: "24680", unlocks: true },
            { tag: "wrong six digits", pin: "135790", typed: "135791", unlocks: false }
        ]
    }

    function test_quickTypingLosesNoDigit(data) {
        locked(data.pin)
        const screen = createTemporaryObject(lockScreen, testCase)
        // Every key before the store answers the first check.
        for (const digit of data.typed)
            screen.pressDigit(digit)
        verify(screen.verifying)
        compare(Find.named(screen, "pinDots").count, data.typed.length)
        if (data.unlocks) {
            tryCompare(LockProvider, "locked", false)
        } else {
            tryCompare(screen, "errorText", "Wrong PIN")
            verify(LockProvider.locked)
        }
        tryCompare(screen, "verifying", false)
        compare(screen.entered, "")
        compare(screen.pending, "")
    }

    function test_enterSubmitsWhatIsTyped() {
        locked("1234")
        const screen = createTemporaryObject(lockScreen, testCase)
        screen.forceActiveFocus()
        screen.entered = "123"
        keyClick(Qt.Key_Return)
        compare(screen.verifying, false)
        keyClick(Qt.Key_4)
        tryCompare(LockProvider, "locked", false)
    }

    function test_biometricUnlock_data() {
        return [
            { tag: "off: no key, no prompt", enabled: false, answer: true, prompts: 0, unlocks: false },
            { tag: "on: one automatic prompt", enabled: true, answer: true, prompts: 1, unlocks: true },
            { tag: "on, cancelled: the key asks again", enabled: true, answer: false, prompts: 1, unlocks: false }
        ]
    }

    function test_biometricUnlock(data) {
        locked("1234")
        LockProvider.setBiometricEnabled(data.enabled)
        Rig.answerPresence(true, data.answer)
        const before = Rig.presencePrompts()
        const screen = createTemporaryObject(lockScreen, testCase)
        tryCompare(screen, "biometricTried", true)
        tryCompare(LockProvider, "locked", !data.unlocks)
        compare(Rig.presencePrompts() - before, data.prompts)
        const key = Find.named(screen, "pinKeyFingerprint")
        compare(key.visible, data.enabled)
        if (data.prompts > 0)
            compare(Rig.lastPresenceReason(), "Unlock Korvex")
        if (data.enabled && !data.unlocks) {
            Rig.answerPresence(true, true)
            mouseClick(key)
            tryCompare(LockProvider, "locked", false)
            compare(Rig.presencePrompts() - before, 2)
        }
        compare(screen.errorText, "")
    }

    function test_forgotPinCancelledChangesNothing() {
        verify(Rig.signIn('{"account_id":"acc-lock"}'))
        locked("1234")
        const screen = createTemporaryObject(lockScreen, testCase)
        mouseClick(Find.named(screen, "forgotPinButton"))
        const dialog = screen.forgotPinDialog
        compare(dialog.title, "Reset app lock?")
        cancelDialog(dialog)
        tryCompare(dialog, "opened", false)
        verify(AccountProvider.signedIn)
        verify(LockProvider.pinSet)
        verify(LockProvider.locked)
        compare(Rig.forgetPinSteps(), [])
    }

    function test_forgotPinSignsOutThenRemovesThePin() {
        verify(Rig.signIn('{"account_id":"acc-lock"}'))
        locked("1234")
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        const screen = createTemporaryObject(lockScreen, testCase)
        mouseClick(Find.named(screen, "forgotPinButton"))
        confirmDialog(screen.forgotPinDialog)
        tryCompare(LockProvider, "pinSet", false)
        compare(Rig.forgetPinSteps(), ["sign out", "PIN removed"])
        compare(TunnelProvider.stateName, "disconnected")
        verify(!AccountProvider.signedIn)
        verify(!LockProvider.locked)
        Rig.addServer("h1:443")
    }

    // ---- The start-up gate ----

    function test_gateShowsOnlyTheLockWhileLocked() {
        verify(Rig.signIn('{"account_id":"acc-lock"}'))
        locked("1234")
        const gate = createTemporaryObject(authGate, testCase)
        tryVerify(() => Find.named(gate, "pinLockScreen") !== null)
        compare(Find.named(gate, "mainScreen"), null)
        compare(Find.named(gate, "accountConfigBinder"), null)
        const screen = Find.named(gate, "pinLockScreen")
        verify(screen.activeFocus)
        press(screen, "1234")
        tryVerify(() => Find.named(gate, "mainScreen") !== null)
        compare(Find.named(gate, "pinLockScreen"), null)
        verify(AccountProvider.signedIn)
        // Leaving the window and coming back locks again (immediate policy).
        Rig.reportLifecycle(1)
        Rig.reportLifecycle(0)
        tryVerify(() => Find.named(gate, "pinLockScreen") !== null)
        compare(Find.named(gate, "mainScreen"), null)
    }

    function test_gateWithoutAPinShowsTheMainScreen() {
        verify(Rig.signIn('{"account_id":"acc-lock"}'))
        const gate = createTemporaryObject(authGate, testCase)
        tryVerify(() => Find.named(gate, "mainScreen") !== null)
        Rig.reportLifecycle(1)
        Rig.reportLifecycle(0)
        compare(Find.named(gate, "pinLockScreen"), null)
    }

    // ---- The PIN setup ----

    function test_setupFormat_data() {
        return [
            { tag: "letters", entry: "12ab" },
            { tag: "three digits", entry: "123" },
            { tag: "empty", entry: "" }
        ]
    }

    function test_setupFormat(data) {
        const screen = createTemporaryObject(setupScreen, testCase)
        compare(screen.title, "Set a PIN")
        screen.field.text = data.entry
        mouseClick(Find.named(screen, "pinSetupNext"))
        compare(screen.errorText, "PIN must be 4–6 digits.")
        compare(screen.step, 0)
    }

    function test_setupConfirms() {
        const screen = createTemporaryObject(setupScreen, testCase)
        finishedSpy.target = screen
        finishedSpy.clear()
        screen.field.text = "12345"
        screen.field.input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(screen.step, 1)
        compare(screen.title, "Confirm PIN")
        compare(screen.field.text, "")
        screen.field.text = "54321"
        mouseClick(Find.named(screen, "pinSetupNext"))
        compare(screen.errorText, "PINs don't match. Try again.")
        compare(screen.field.text, "")
        compare(screen.step, 1)
        compare(finishedSpy.count, 0)
        screen.field.text = "12345"
        mouseClick(Find.named(screen, "pinSetupNext"))
        compare(finishedSpy.count, 1)
        compare(finishedSpy.signalArguments[0][0], "12345")
    }

    // ---- The presence check before a sensitive action ----

    function test_gateWithoutAPin_data() {
        return [
            { tag: "cancel", confirm: false },
            { tag: "continue anyway", confirm: true }
        ]
    }

    function test_gateWithoutAPin(data) {
        const gate = createTemporaryObject(localAuthGate, testCase)
        let answer = null
        gate.show("Approve sign-in").then(passed => answer = passed)
        compare(gate.noLockDialog.title, "App lock isn't enabled")
        if (data.confirm)
            confirmDialog(gate.noLockDialog)
        else
            cancelDialog(gate.noLockDialog)
        tryVerify(() => answer === data.confirm)
    }

    function test_promptDialog() {
        verify(Rig.setLockPin("2468"))
        const gate = createTemporaryObject(localAuthGate, testCase)
        let answer = null
        gate.show("Approve sign-in").then(passed => answer = passed)
        const prompt = gate.pinPrompt
        tryCompare(prompt, "opened", true)
        // Only Cancel closes it.
        keyClick(Qt.Key_Escape)
        verify(prompt.opened)
        prompt.field.text = "12"
        mouseClick(Find.named(prompt.footer, "pinPromptNext"))
        compare(prompt.errorText, "PIN must be 4–6 digits.")
        prompt.field.text = "1111"
        mouseClick(Find.named(prompt.footer, "pinPromptNext"))
        tryCompare(prompt, "errorText", "Wrong PIN")
        compare(prompt.field.text, "")
        verify(prompt.opened)
        prompt.field.text = "2468"
        prompt.field.input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(prompt, "opened", false)
        tryVerify(() => answer === true)
    }

    function test_promptCancelled() {
        verify(Rig.setLockPin("2468"))
        const gate = createTemporaryObject(localAuthGate, testCase)
        let answer = null
        gate.show("Approve sign-in").then(passed => answer = passed)
        tryCompare(gate.pinPrompt, "opened", true)
        mouseClick(Find.named(gate.pinPrompt.footer, "pinPromptCancel"))
        tryVerify(() => answer === false)
    }

    function test_gateTriesBiometricFirst() {
        verify(Rig.setLockPin("2468"))
        LockProvider.setBiometricEnabled(true)
        const gate = createTemporaryObject(localAuthGate, testCase)
        let answer = null
        gate.show("Approve sign-in").then(passed => answer = passed)
        tryVerify(() => answer === true)
        compare(Rig.lastPresenceReason(), "Approve sign-in")
        verify(!gate.pinPrompt.opened)
    }

    // ---- The security settings ----

    function test_turningTheLockOnAndLeavingStoresNothing() {
        const screen = createTemporaryObject(securityScreen, testCase)
        const appLock = Find.named(screen, "appLockTile")
        verify(!Find.named(screen, "changePinTile").visible)
        mouseClick(appLock)
        tryVerify(() => screen.setup.item !== null)
        screen.setup.item.cancelled()
        verify(!screen.setup.active)
        verify(!LockProvider.pinSet)
        verify(!appLock.toggle.checked)
    }

    function test_turningTheLockOnSetsThePin() {
        const screen = createTemporaryObject(securityScreen, testCase)
        mouseClick(Find.named(screen, "appLockTile"))
        tryVerify(() => screen.setup.item !== null)
        screen.setup.item.finished("4321")
        tryCompare(LockProvider, "pinSet", true)
        tryCompare(screen.messages, "text", "App lock enabled")
        verify(Find.named(screen, "changePinTile").visible)
        verify(Find.named(screen, "noRecoveryWarning").visible)
        verify(!LockProvider.locked)

        const change = Find.named(screen, "changePinTile")
        tryVerify(() => change.height > 0 && change.y > 0)
        waitForRendering(screen)
        mouseClick(change)
        tryVerify(() => screen.setup.item !== null)
        screen.setup.item.finished("9876")
        tryCompare(screen.messages, "text", "PIN updated")
    }

    function test_disablingAsksFirst_data() {
        return [
            { tag: "cancel", confirm: false },
            { tag: "disable", confirm: true }
        ]
    }

    function test_disablingAsksFirst(data) {
        verify(Rig.setLockPin("1234"))
        const screen = createTemporaryObject(securityScreen, testCase)
        mouseClick(Find.named(screen, "appLockTile"))
        compare(screen.disableDialog.title, "Disable app lock?")
        if (data.confirm)
            confirmDialog(screen.disableDialog)
        else
            cancelDialog(screen.disableDialog)
        tryCompare(LockProvider, "pinSet", !data.confirm)
        compare(Find.named(screen, "appLockTile").toggle.checked, !data.confirm)
    }

    function test_presenceTiles_data() {
        return [
            { tag: "available", available: true, subtitle: "Require fingerprint or face before starting the tunnel." },
            { tag: "unavailable", available: false, subtitle: "Not available on this device" }
        ]
    }

    function test_presenceTiles(data) {
        verify(Rig.setLockPin("1234"))
        Rig.answerPresence(data.available, true)
        const screen = createTemporaryObject(securityScreen, testCase)
        const connectTile = Find.named(screen, "connectBiometricTile")
        const biometricTile = Find.named(screen, "biometricTile")
        tryCompare(connectTile, "available", data.available)
        tryCompare(biometricTile, "available", data.available)
        compare(Find.named(screen, "connectBiometricTileSubtitle").text, data.subtitle)
        compare(Find.named(screen, "biometricTileSubtitle").text,
                data.available ? "Use Touch ID / Face ID instead of typing the PIN" : "Not available on this device")
        mouseClick(connectTile)
        compare(LockProvider.requireBiometricOnConnect, data.available)
        mouseClick(biometricTile)
        compare(LockProvider.biometricEnabled, data.available)
    }

    function test_unknownAvailabilityCannotBeChanged() {
        const screen = createTemporaryObject(securityScreen, testCase)
        const tile = Find.named(screen, "connectBiometricTile")
        // Asked on creation; the answer comes on a later turn of the loop.
        compare(tile.available, undefined)
        compare(Find.named(screen, "connectBiometricTileSubtitle").text,
                "Require fingerprint or face before starting the tunnel.")
        verify(!tile.toggle.enabled)
        tryCompare(tile, "available", true)
        verify(tile.toggle.enabled)
    }

    function test_policySheet() {
        verify(Rig.setLockPin("1234"))
        const screen = createTemporaryObject(securityScreen, testCase)
        const tile = Find.named(screen, "lockPolicyTile")
        compare(Find.named(screen, "lockPolicyTileValue").text, "Immediately on background")
        mouseClick(tile)
        tryCompare(tile.sheet, "opened", true)
        verify(tile.options.itemAt(LockPolicy.Immediate).selected)
        compare(tile.options.itemAt(LockPolicy.OnStartupOnly).text, "Only on app launch")
        mouseClick(tile.options.itemAt(LockPolicy.After5m))
        compare(LockProvider.policy, LockPolicy.After5m)
        tryCompare(tile.sheet, "opened", false)
        compare(Find.named(screen, "lockPolicyTileValue").text, "After 5 minutes")
    }

    // ---- Where the lock shows elsewhere ----

    function test_settingsRowAndLockNow() {
        verify(Rig.signIn('{"account_id":"acc-lock"}'))
        const settings = createTemporaryObject(settingsScreen, testCase)
        const card = createTemporaryObject(actionsCard, testCase)
        const row = Find.named(settings, "appLockRow")
        compare(row.subtitle, "Require a PIN to open the app")
        verify(!Find.named(card, "lockNowTile").visible)
        verify(Rig.setLockPin("1234"))
        compare(row.subtitle, "On")
        const lockNow = Find.named(card, "lockNowTile")
        verify(lockNow.visible)
        compare(lockNow.text, "Lock now")
        mouseClick(lockNow)
        verify(LockProvider.locked)
        mouseClick(row)
        compare(Navigation.currentScreen, Navigation.SecuritySettings)
        Navigation.closeScreens()
    }
}
