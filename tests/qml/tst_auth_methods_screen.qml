import QtQuick
import QtTest
import Korvex
import Korvex.Account
import KorvexTest
import "find.js" as Find

// The sign-in methods screen over a scripted account server: which ways in
// it shows, how it asks before removing one, what the server's refusals
// read as, the e-mail dialog's checks and the one-time passphrase.
TestCase {
    id: testCase
    name: "AuthMethodsScreen"
    when: windowShown
    visible: true
    width: 800
    height: 700

    readonly property string both: '{"account_id":"acc-m","email":"ann@example.org","has_passphrase":true,"has_password":true}'

    Component {
        id: methods
        AuthMethodsScreen { width: 800; height: 700 }
    }
    Component {
        id: account
        AccountScreen { width: 800; height: 700 }
    }

    function show(profile) {
        verify(Rig.signIn(profile))
        Rig.answerAuthMethods(200, "{}")
        const screen = createTemporaryObject(methods, testCase)
        tryVerify(() => AccountProvider.me.accountId === JSON.parse(profile).account_id)
        waitForRendering(screen)
        return screen
    }

    function button(screen, name) {
        return Find.named(screen, name)
    }

    function message(screen) {
        return Find.named(screen, "transientMessage").Accessible.name
    }

    function test_rows_data() {
        return [
            { tag: "both attached", profile: '{"account_id":"a1","email":"ann@example.org","has_passphrase":true,"has_password":true}',
              passphrase: true, email: true, subtitle: "ann@example.org", google: "Attach it from the Google sign-in screen" },
            { tag: "password without an e-mail", profile: '{"account_id":"a2","has_password":true}',
              passphrase: false, email: true, subtitle: "", google: "Attach it from the Google sign-in screen" },
            { tag: "Google only", profile: '{"account_id":"a3","oauth_provider":"google","email":"g@example.org"}',
              passphrase: false, email: false, subtitle: "", google: "Attached" },
        ]
    }

    function test_rows(data) {
        const screen = show(data.profile)
        compare(button(screen, "passphraseMethodRemove").visible, data.passphrase)
        compare(button(screen, "passphraseMethodAttach").visible, !data.passphrase)
        compare(button(screen, "emailMethodRemove").visible, data.email)
        compare(button(screen, "emailMethodAttach").visible, !data.email)
        compare(Find.named(screen, "emailMethod").subtitle, data.subtitle)
        compare(Find.named(screen, "googleMethod").subtitle, data.google)
    }

    function test_removalAsksAndTheLastOneIsRefused() {
        const screen = show(both)
        const before = Rig.authMethodCalls().length
        const calls = () => Rig.authMethodCalls().slice(before)
        mouseClick(button(screen, "passphraseMethodRemove"))
        tryCompare(screen.confirmDialog, "opened", true)
        compare(screen.confirmDialog.title, "Remove the passphrase?")
        // Cancelling changes nothing.
        mouseClick(Find.named(screen.confirmDialog.footer, "dialogCancel"))
        tryCompare(screen.confirmDialog, "visible", false)
        compare(calls().length, 0)

        mouseClick(button(screen, "passphraseMethodRemove"))
        tryCompare(screen.confirmDialog, "opened", true)
        mouseClick(Find.named(screen.confirmDialog.footer, "dialogConfirm"))
        tryCompare(screen.confirmDialog, "visible", false)
        tryCompare(screen.controller, "busy", false)
        compare(calls(), ["DELETE /v1/me/auth/passphrase"])
        compare(message(screen), "Passphrase removed")

        Rig.answerAuthMethods(409, '{"error":"last_auth_method"}')
        mouseClick(button(screen, "emailMethodRemove"))
        tryCompare(screen.confirmDialog, "opened", true)
        compare(screen.confirmDialog.title, "Remove email and password?")
        mouseClick(Find.named(screen.confirmDialog.footer, "dialogConfirm"))
        tryCompare(screen.controller, "busy", false)
        compare(message(screen), "This is your only way to sign in — attach another one first")
    }

    function test_emailDialogChecksAndTakenEmail() {
        const screen = show('{"account_id":"a4","has_passphrase":true}')
        const before = Rig.authMethodCalls().length
        const calls = () => Rig.authMethodCalls().slice(before)
        mouseClick(button(screen, "emailMethodAttach"))
        const dialog = screen.emailDialog
        tryCompare(dialog, "opened", true)
        dialog.email.text = "no-at-sign"
        dialog.password.text = "seven77"
        dialog.submit()
        compare(dialog.emailError, "invalid")
        compare(dialog.passwordError, "min 8 chars")
        verify(dialog.opened)
        compare(calls().length, 0)

        Rig.answerAuthMethods(409, '{"error":"email_taken"}')
        dialog.email.text = "  bob@example.org "
        dialog.password.text = "eight888"
        dialog.submit()
        tryCompare(dialog, "opened", false)
        tryCompare(screen.controller, "busy", false)
        compare(calls().length, 1)
        verify(calls()[0].startsWith("POST /v1/me/auth/email"))
        verify(calls()[0].indexOf('"bob@example.org"') > 0)
        compare(message(screen), "This email is already attached to another account")
    }

    function test_passphraseShownOnceAndKept() {
        const screen = show('{"account_id":"a5","has_password":true,"email":"ann@example.org"}')
        Rig.answerAuthMethods(200, '{"passphrase":"amber lantern river"}', 200)
        mouseClick(button(screen, "passphraseMethodAttach"))
        // While it runs, nothing else can be attached or removed.
        verify(screen.controller.busy)
        verify(!button(screen, "passphraseMethodAttach").enabled)
        verify(!button(screen, "emailMethodRemove").enabled)
        const dialog = screen.passphraseDialog
        tryCompare(dialog, "opened", true)
        compare(Find.named(dialog.contentItem, "revealedPassphrase").text, "amber lantern river")
        // Only "I've saved it" closes it.
        keyClick(Qt.Key_Escape)
        mouseClick(screen, 5, 5)
        verify(dialog.opened)
        mouseClick(Find.named(dialog.footer, "passphraseSaved"))
        tryCompare(dialog, "opened", false)
        tryCompare(dialog, "passphrase", "")
    }

    function test_accountPageSummary_data() {
        return [
            { tag: "passphrase and Google", profile: '{"account_id":"s1","has_passphrase":true,"oauth_provider":"google"}',
              shown: true, summary: "Attached: passphrase, Google" },
            { tag: "another provider only", profile: '{"account_id":"s2","oauth_provider":"apple"}',
              shown: true, summary: "No sign-in methods attached" },
            { tag: "none", profile: '{"account_id":"s3"}', shown: false, summary: "" },
        ]
    }

    function test_accountPageSummary(data) {
        verify(Rig.signIn(data.profile))
        const screen = createTemporaryObject(account, testCase)
        tryVerify(() => AccountProvider.me.accountId === JSON.parse(data.profile).account_id)
        const tile = Find.named(screen, "authMethodsTile")
        compare(tile.visible, data.shown)
        compare(Find.named(screen, "authMethodsHeader").visible, data.shown)
        if (data.shown)
            compare(tile.subtitle, data.summary)
    }
}
