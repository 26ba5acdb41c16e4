import QtQuick
import QtTest
import Korvex
import Korvex.SignIn
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "PassphraseScreens"
    when: windowShown
    visible: true
    width: 600
    height: 800

    readonly property string signedUpAnswer:
        '{"access_token":"acc-new","refresh_token":"ref-new","expires_in":3600,'
        + '"account_number":"K7M3-X9YA","passphrase":"fox-lamp-river-stone-cloud"}'
    readonly property string documents: Fixture.scratchFolder("Documents")

    Component {
        id: loginScreen
        PassphraseLoginScreen {
            width: 600
            height: 800
            language: "en"
        }
    }

    Component {
        id: signupScreen
        PassphraseSignupScreen {
            width: 600
            height: 800
            language: "en"
        }
    }

    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }

    function init() {
        Rig.signOut()
        AccountProvider.clearLoginError()
        PassphraseTools.downloadsDir = ""
        PassphraseTools.documentsDir = documents
    }

    function cleanupTestCase() {
        Rig.signOut()
    }

    function test_numberFormattedWhileTyped_data() {
        return [
            { tag: "lower case with a space", keys: "k7m3 x2ya", shown: "K7M3-X2YA" },
            { tag: "ten valid characters keep eight", keys: "abcdefghij", shown: "ABCD-EFGH" },
            { tag: "0, 1, 8 and 9 dropped", keys: "a0b1c8d9e", shown: "ABCD-E" }
        ]
    }

    function test_numberFormattedWhileTyped(data) {
        const screen = createTemporaryObject(loginScreen, testCase)
        const field = Find.named(screen, "passphrase-number")
        field.input.forceActiveFocus()
        for (const key of data.keys)
            keyClick(key === " " ? Qt.Key_Space : key)
        compare(field.text, data.shown)
        compare(field.input.cursorPosition, data.shown.length, "caret at the end")
    }

    function test_emptyFieldsSendNothing() {
        const screen = createTemporaryObject(loginScreen, testCase)
        const before = Rig.signInCount()
        Find.named(screen, "passphrase-phrase").text = "   "
        mouseClick(Find.named(screen, "passphrase-submit"))
        compare(Find.named(screen, "passphrase-number").errorText, qsTrId("fieldRequired"))
        compare(Find.named(screen, "passphrase-phrase").errorText, qsTrId("fieldRequired"))
        compare(Rig.signInCount(), before)
    }

    function test_signInSendsUntrimmedAndCloses() {
        const screen = createTemporaryObject(loginScreen, testCase)
        closedSpy.target = screen
        closedSpy.clear()
        Rig.answerSignIn(200, '{"access_token":"acc-p","refresh_token":"ref-p","expires_in":3600}')
        Find.named(screen, "passphrase-number").text = "K7M3-X9YA"
        Find.named(screen, "passphrase-phrase").text = " fox-lamp "
        mouseClick(Find.named(screen, "passphrase-submit"))
        closedSpy.wait()
        compare(closedSpy.signalArguments[0][0], true)
        const body = JSON.parse(Rig.lastSignInBody())
        compare(body.account_number, "K7M3-X9YA")
        compare(body.passphrase, " fox-lamp ")
        verify(AccountProvider.signedIn)
    }

    // The same error code reads differently on each screen.
    function test_errorTexts_data() {
        return [
            { tag: "wrong pair", status: 401, body: '{"error":"invalid_credentials"}', screen: "login",
              text: qsTrId("passphraseErrInvalidCredentials") },
            { tag: "device limit at sign-in", status: 403, body: '{}', screen: "login",
              text: qsTrId("passphraseErrLoginGeneric").arg("device_limit_reached") },
            { tag: "device limit at sign-up", status: 403, body: '{}', screen: "signup",
              text: qsTrId("passphraseErrSignupGeneric").arg("device_limit_reached") },
            { tag: "server error at sign-in", status: 500, body: '{}', screen: "login",
              text: qsTrId("passphraseErrServer") },
            { tag: "server error at sign-up", status: 500, body: '{}', screen: "signup",
              text: qsTrId("passphraseErrServer") }
        ]
    }

    function test_errorTexts(data) {
        Rig.answerSignIn(data.status, data.body)
        const signUp = data.screen === "signup"
        const screen = createTemporaryObject(signUp ? signupScreen : loginScreen, testCase)
        if (signUp) {
            mouseClick(Find.named(screen, "passphrase-generate"))
        } else {
            Find.named(screen, "passphrase-number").text = "K7M3-X9YA"
            Find.named(screen, "passphrase-phrase").text = "fox"
            mouseClick(Find.named(screen, "passphrase-submit"))
        }
        const banner = Find.named(screen, signUp ? "passphrase-signup-error" : "passphrase-error")
        tryCompare(banner, "text", data.text)
        verify(!AccountProvider.signedIn)
        if (signUp)
            verify(!Find.named(screen, "passphraseDisclosure").visible)
        else
            compare(Find.named(screen, "passphrase-number").text, "K7M3-X9YA", "the fields keep their text")
    }

    function test_errorLeftFromEmailSignInIsShownInThisScreensWords() {
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
        AccountProvider.loginTask("ann@example.org", "wrong", "en")
        tryCompare(AccountProvider, "loginError", "invalid_credentials")
        const screen = createTemporaryObject(loginScreen, testCase)
        compare(Find.named(screen, "passphrase-error").text, qsTrId("passphraseErrInvalidCredentials"))
    }

    function signedUp() {
        Rig.answerSignIn(200, signedUpAnswer)
        const screen = createTemporaryObject(signupScreen, testCase)
        mouseClick(Find.named(screen, "passphrase-generate"))
        tryVerify(() => Find.named(screen, "passphraseDisclosure").visible)
        return screen
    }

    function test_disclosureShowsThePairOnceAndWaitsForTheBox() {
        const screen = signedUp()
        closedSpy.target = screen
        closedSpy.clear()
        verify(AccountProvider.signedIn, "signed in before the pair is shown")
        verify(!Find.named(screen, "passphraseIntro").visible)
        verify(!Find.named(screen, "backButton").visible, "no way back past the pair")
        compare(Find.named(screen, "passphraseNumberCard-value").text, "K7M3-X9YA")
        compare(Find.named(screen, "passphrasePhraseCard-value").text, "fox-lamp-river-stone-cloud")

        const proceed = Find.named(screen, "passphrase-continue")
        verify(!proceed.enabled)
        mouseClick(proceed)
        compare(closedSpy.count, 0)
        mouseClick(Find.named(screen, "passphrase-saved"))
        verify(proceed.enabled)
        mouseClick(proceed)
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0], true)
    }

    function test_copiesSayWhatWasCopied_data() {
        return [
            { tag: "number", button: "passphraseNumberCard-copy", message: qsTrId("copied"),
              copied: "K7M3-X9YA" },
            { tag: "passphrase", button: "passphrasePhraseCard-copy", message: qsTrId("copied"),
              copied: "fox-lamp-river-stone-cloud" },
            { tag: "both", button: "passphrase-copy-both", message: qsTrId("passphraseBothCopied"),
              copied: qsTrId("passphraseFileBody").arg("K7M3-X9YA").arg("fox-lamp-river-stone-cloud") }
        ]
    }

    function test_copiesSayWhatWasCopied(data) {
        const screen = signedUp()
        mouseClick(Find.named(screen, data.button))
        compare(Fixture.clipboardText(), data.copied)
        compare(screen.messages.text, data.message)
        tryVerify(() => screen.messages.showing)
    }

    function test_saveLandsInDocumentsWithoutDownloads() {
        const screen = signedUp()
        mouseClick(Find.named(screen, "passphrase-download"))
        compare(screen.messages.text,
                qsTrId("passphraseFileSaved").arg(documents + "/korvex-account-K7M3-X9YA.txt"))
    }

    function test_saveFailureIsReported() {
        PassphraseTools.documentsDir = ""
        const screen = signedUp()
        mouseClick(Find.named(screen, "passphrase-download"))
        verify(screen.messages.text.startsWith(qsTrId("passphraseFileSaveFailed").arg("")),
               screen.messages.text)
    }
}
