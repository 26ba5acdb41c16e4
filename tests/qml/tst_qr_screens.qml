import QtQuick
import QtTest
import Korvex
import Korvex.Widgets
import Korvex.Qr
import Korvex.SignIn
import Korvex.Connect
import KorvexTest
import "find.js" as Find

// Both sides of a QR sign-in and the connect page's QR import, over the
// scripted account server. The poll's timing is the flow's own unit test.
TestCase {
    id: testCase
    name: "QrScreens"
    when: windowShown
    visible: true
    width: 900
    height: 760

    readonly property string serverLink: "korvex://user-7:s3cret@vpn7.example.org:8443?tr=obfs"
    readonly property string loginLink: "korvex-login://?n=a%2Bb%2Fc"

    Component {
        id: displayScreen
        QrLoginDisplayScreen {
            width: 600
            height: 760
        }
    }

    Component {
        id: approveScreen
        QrApproveConfirmScreen {
            width: 600
            height: 760
            nonce: "a+b/c"
        }
    }

    Component {
        id: scannerScreen
        QrScannerScreen {
            width: 600
            height: 760
        }
    }

    Component {
        id: connectScreen
        ConnectScreen {
            width: 860
            height: 760
        }
    }

    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }

    function init() {
        closedSpy.clear()
        Rig.removeLockPin()
        Rig.answerQrApprove(200)
    }

    function cleanupTestCase() {
        Rig.signOut()
        Rig.answerQrStart(404, "{}")
    }

    // A screen whose layout has settled, so that clicks land on what shows.
    function settled(component, properties) {
        const screen = createTemporaryObject(component, testCase, properties || {})
        waitForRendering(screen)
        return screen
    }

    function findText(item, text) {
        if (!item)
            return false
        if (item.visible === false)
            return false
        if (item.text === text)
            return true
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            if (findText(kids[i], text))
                return true
        }
        return item.contentItem && item.contentItem !== item ? findText(item.contentItem, text) : false
    }

    // ---- The device that wants to sign in ----

    function test_startFailures_data() {
        return [
            { tag: "404: not offered", status: 404, shown: "qrLoginUnsupported",
              title: "qrLoginUnsupportedTitle", button: "qrLoginUnsupportedBack" },
            { tag: "429: rate limited", status: 429, shown: "qrLoginError",
              title: "qrLoginErrorTitle", button: "retry" }
        ]
    }

    function test_startFailures(data) {
        Rig.signOut()
        Rig.answerQrStart(data.status, "{}")
        const screen = createTemporaryObject(displayScreen, testCase)
        const panel = Find.named(screen, data.shown)
        tryVerify(() => panel.visible)
        verify(findText(panel, qsTrId(data.title)))
        const action = Find.named(panel, "qrLoginAction")
        compare(action.text, qsTrId(data.button))
        verify(!Find.named(screen, "qrLoginWaiting").visible)
        closedSpy.target = screen
        const starts = Rig.qrStartCount()
        mouseClick(action)
        if (data.status === 404) {
            // Back to the sign-in screen.
            compare(closedSpy.count, 1)
            compare(closedSpy.signalArguments[0][0], false)
        } else {
            // Retry asks again.
            tryVerify(() => Rig.qrStartCount() === starts + 1)
        }
    }

    function test_waitingShowsTheCodeAndItsCountdown() {
        Rig.signOut()
        Rig.offerQrCode("a+b/c", 120)
        Rig.answerQrPoll(202, "{}")
        const screen = createTemporaryObject(displayScreen, testCase)
        const waiting = Find.named(screen, "qrLoginWaiting")
        tryVerify(() => waiting.visible)
        const code = Find.named(screen, "qrLoginCode")
        compare(code.text, loginLink)
        verify(code.valid)
        const countdown = Find.named(screen, "qrLoginCountdown").text
        verify(countdown === qsTrId("qrLoginCountdown", 120) || countdown === qsTrId("qrLoginCountdown", 119),
               countdown)
        verify(findText(waiting, qsTrId("qrLoginExplain")))
        verify(findText(waiting, qsTrId("qrLoginWaitingHint")))
    }

    // ---- The device that approves ----

    // Without a PIN the user is warned first; cancelling sends nothing and
    // leaves the screen open.
    function test_cancellingThePresenceCheckSendsNothing() {
        const screen = settled(approveScreen)
        closedSpy.target = screen
        const before = Rig.qrApproveBodies().length
        mouseClick(Find.named(screen, "qrApproveConfirm"))
        const dialog = Find.named(screen, "localAuthGate").noLockDialog
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogCancel"))
        tryVerify(() => !dialog.visible)
        compare(closedSpy.count, 0)
        compare(Rig.qrApproveBodies().length, before)
        verify(!screen.busy)
    }

    function test_approvalAnswers_data() {
        return [
            { tag: "taken", status: 200, result: true },
            { tag: "409: code used", status: 409, result: false },
            { tag: "410: code lapsed", status: 410, result: false },
            { tag: "429: rate limited", status: 429, result: false }
        ]
    }

    function test_approvalAnswers(data) {
        verify(Rig.signIn('{"account_id":"acc-qr"}'))
        Rig.answerQrApprove(data.status)
        const screen = settled(approveScreen)
        closedSpy.target = screen
        const before = Rig.qrApproveBodies().length
        mouseClick(Find.named(screen, "qrApproveConfirm"))
        const dialog = Find.named(screen, "localAuthGate").noLockDialog
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogConfirm"))
        tryCompare(closedSpy, "count", 1)
        compare(closedSpy.signalArguments[0][0], data.result)
        const body = JSON.parse(Rig.qrApproveBodies()[before])
        compare(body.nonce, "a+b/c")
        compare(body.device_label, "Linux (via QR)")
    }

    // ---- The scanner ----

    function test_withoutACameraTheOtherSourcesAreOffered() {
        const screen = settled(scannerScreen, { mode: QrScanner.ConfigLink })
        verify(!screen.cameraShown)
        verify(Find.named(screen, "qrScanNoCamera").visible)
        verify(Find.named(screen, "qrScanPaste").visible)
        verify(Find.named(screen, "qrScanOpenImage").visible)
        verify(!Find.named(screen, "qrScanTorch").visible)
        verify(!Find.named(screen, "qrScanSwitchCamera").visible)
    }

    // A sign-in code pasted into a scanner that wants servers is passed
    // over: the scanner says so and stays open.
    function test_aCodeOfTheWrongKindKeepsTheScannerOpen() {
        const screen = settled(scannerScreen, { mode: QrScanner.ConfigLink })
        closedSpy.target = screen
        Rig.setClipboardImage(loginLink, 5)
        mouseClick(Find.named(screen, "qrScanPaste"))
        tryCompare(screen.messages, "text", qsTrId("scanQrNothingFound"))
        compare(closedSpy.count, 0)
        Rig.setClipboardImage(serverLink, 5)
        mouseClick(Find.named(screen, "qrScanPaste"))
        tryCompare(closedSpy, "count", 1)
        compare(closedSpy.signalArguments[0][0], serverLink)
    }

    function test_leavingTheScannerGivesNoText() {
        const screen = settled(scannerScreen)
        closedSpy.target = screen
        mouseClick(Find.named(screen, "backButton"))
        compare(closedSpy.count, 1)
        compare(closedSpy.signalArguments[0][0], "")
    }

    // ---- The connect page's QR import ----

    function scanOnConnectPage(text) {
        const page = settled(connectScreen)
        mouseClick(Find.named(page, "scanQrButton"))
        const scanner = page.cover.shown
        verify(scanner !== null)
        compare(scanner.objectName, "qrScannerScreen")
        compare(scanner.mode, QrScanner.Either)
        scanner.scanner.offerTexts([text])
        return page
    }

    function test_importBranches_data() {
        return [
            // The scanner passes only the two prefixes, so this is the
            // one code of another scheme that reaches the import.
            { tag: "sign-in link without a code", text: "korvex-login://?n=", signedIn: false,
              message: () => qsTrId("scanQrInvalid"), added: 0, opens: "" },
            { tag: "server link", text: serverLink, signedIn: false,
              message: () => qsTrId("scanQrSuccess"), added: 1, opens: "" },
            { tag: "server link without a host", text: "korvex://user:key@:443", signedIn: false,
              message: () => qsTrId("scanQrInvalid") + ": The link names no server host", added: 0, opens: "" },
            { tag: "sign-in code, signed out", text: loginLink, signedIn: false,
              message: () => qsTrId("qrApproveNeedLogin"), added: 0, opens: "" },
            { tag: "sign-in code, signed in", text: loginLink, signedIn: true,
              message: () => "", added: 0, opens: "qrApproveConfirmScreen" }
        ]
    }

    function test_importBranches(data) {
        if (data.signedIn)
            verify(Rig.signIn('{"account_id":"acc-qr"}'))
        else
            Rig.signOut()
        const before = TunnelProvider.configs.count
        const page = scanOnConnectPage(data.text)
        if (data.opens.length > 0) {
            tryVerify(() => page.cover.shown !== null && page.cover.shown.objectName === data.opens)
            compare(page.cover.shown.nonce, "a+b/c")
        } else {
            tryCompare(page.messages, "text", data.message())
            compare(page.cover.shown, null)
        }
        tryCompare(TunnelProvider.configs, "count", before + data.added)
        if (data.added > 0)
            compare(TunnelProvider.activeServer, before === 0 ? "vpn7.example.org:8443" : TunnelProvider.activeServer)
    }

    function test_anApprovedSignInIsReported() {
        verify(Rig.signIn('{"account_id":"acc-qr"}'))
        const page = scanOnConnectPage(loginLink)
        tryVerify(() => page.cover.shown !== null && page.cover.shown.objectName === "qrApproveConfirmScreen")
        const approve = page.cover.shown
        waitForRendering(approve)
        mouseClick(Find.named(approve, "qrApproveConfirm"))
        const dialog = Find.named(approve, "localAuthGate").noLockDialog
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogConfirm"))
        tryCompare(page.messages, "text", qsTrId("qrApproveSuccess"))
        compare(page.cover.shown, null)
    }
}
