import QtQuick
import QtTest
import Korvex
import Korvex.SignIn
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "LoginScreen"
    when: windowShown
    visible: true
    width: 600
    height: 800

    Component {
        id: loginScreen
        LoginScreen {
            width: 600
            height: 800
        }
    }

    function fill(screen, prefix, email, password) {
        Find.named(screen, prefix + "-email").text = email
        Find.named(screen, prefix + "-password").text = password
    }

    function submit(screen, prefix) {
        mouseClick(Find.named(screen, prefix + "-submit"))
    }

    function init() {
        AccountProvider.clearLoginError()
    }

    function test_fieldValidation_data() {
        return [
            { tag: "e-mail without at sign", tab: "login", email: "ann.example.org", password: "secret", emailError: "invalid", passwordError: "" },
            { tag: "empty e-mail", tab: "login", email: "  ", password: "secret", emailError: "invalid", passwordError: "" },
            { tag: "empty password", tab: "login", email: "ann@example.org", password: "", emailError: "", passwordError: "required" },
            { tag: "short sign-in password is fine", tab: "login", email: "ann@example.org", password: "x", emailError: "", passwordError: "", sends: true },
            { tag: "sign-up password of 7", tab: "signup", email: "ann@example.org", password: "1234567", emailError: "", passwordError: qsTrId("passwordTooWeak") },
            { tag: "sign-up password of 8", tab: "signup", email: "ann@example.org", password: "12345678", emailError: "", passwordError: "", sends: true },
            { tag: "sign-up empty password", tab: "signup", email: "ann@example.org", password: "", emailError: "", passwordError: "required" }
        ]
    }

    function test_fieldValidation(data) {
        const screen = createTemporaryObject(loginScreen, testCase)
        if (data.tab === "signup")
            screen.selectTab(1)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
        const before = Rig.signInCount()
        fill(screen, data.tab, data.email, data.password)
        submit(screen, data.tab)
        compare(Find.named(screen, data.tab + "-email").errorText, data.emailError)
        compare(Find.named(screen, data.tab + "-password").errorText, data.passwordError)
        if (data.sends) {
            tryVerify(() => Rig.signInCount() === before + 1)
            tryCompare(AccountProvider, "busy", false)
        } else {
            // A sign-in is busy from the moment it is asked for, before any
            // request leaves.
            compare(AccountProvider.busy, false, "no sign-in started")
            compare(Rig.signInCount(), before, "nothing sent")
        }
    }

    function test_sentValues() {
        const screen = createTemporaryObject(loginScreen, testCase)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
        const before = Rig.signInCount()
        fill(screen, "login", "  ann@example.org ", " pass word ")
        submit(screen, "login")
        tryVerify(() => Rig.signInCount() === before + 1)
        const body = JSON.parse(Rig.lastSignInBody())
        compare(body.email, "ann@example.org", "e-mail trimmed")
        compare(body.password, " pass word ", "password exactly as typed")
        compare(body.language === undefined ? "" : body.language, screen.currentLanguage)
        tryCompare(AccountProvider, "busy", false)
    }

    function test_kazakhUiSendsNoLanguage() {
        LocaleProvider.setLocale("kk")
        const screen = createTemporaryObject(loginScreen, testCase)
        compare(screen.currentLanguage, "")
        const before = Rig.signInCount()
        fill(screen, "login", "ann@example.org", "secret")
        submit(screen, "login")
        tryVerify(() => Rig.signInCount() === before + 1)
        const body = JSON.parse(Rig.lastSignInBody())
        compare(body.language === undefined ? "" : body.language, "")
        tryCompare(AccountProvider, "busy", false)
        LocaleProvider.setLocale("ru")
        compare(screen.currentLanguage, "ru")
        LocaleProvider.setLocale("")
    }

    function test_errorTexts_data() {
        return [
            { tag: "invalid_credentials", code: "invalid_credentials", key: "errInvalidCredentials" },
            { tag: "refresh_rejected", code: "refresh_rejected", key: "errSessionExpired" },
            { tag: "email_taken", code: "email_taken", key: "emailAlreadyRegistered" },
            { tag: "weak_password", code: "weak_password", key: "passwordTooWeak" },
            { tag: "server_url_missing", code: "server_url_missing", key: "errServerUnreachable" },
            { tag: "network_error", code: "network_error", key: "errNetworkError" },
            { tag: "server_error", code: "server_error", key: "errServerError" },
            { tag: "unexpected_error", code: "unexpected_error", key: "errUnexpectedError" },
            { tag: "device limit is generic", code: "device_limit_reached", key: "" }
        ]
    }

    function test_errorTexts(data) {
        const screen = createTemporaryObject(loginScreen, testCase)
        const form = Find.named(screen, "login-email").parent
        const expected = data.key.length > 0 ? qsTrId(data.key) : qsTrId("errLoginFailedGeneric").arg(data.code)
        compare(form.errorText(data.code), expected)
        if (data.key.length === 0)
            verify(expected.indexOf("device_limit_reached") >= 0)
    }

    function test_serverRefusalShowsInTheBannerAndTabSwitchClearsIt() {
        const screen = createTemporaryObject(loginScreen, testCase)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
        fill(screen, "login", "ann@example.org", "wrong-password")
        submit(screen, "login")
        tryCompare(AccountProvider, "loginError", "invalid_credentials")
        const banner = Find.named(screen, "login-error")
        verify(banner.visible)
        compare(banner.text, qsTrId("errInvalidCredentials"))
        compare(Find.named(screen, "login-email").text, "ann@example.org", "text stays")
        screen.selectTab(1)
        compare(AccountProvider.loginError, "")
        compare(banner.visible, false)
        compare(Find.named(screen, "signup-error").visible, false)
    }

    function test_busyStateBlocksSubmitting() {
        const screen = createTemporaryObject(loginScreen, testCase)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}', 300)
        fill(screen, "login", "ann@example.org", "secret")
        const before = Rig.signInCount()
        submit(screen, "login")
        tryCompare(AccountProvider, "busy", true)
        const button = Find.named(screen, "login-submit")
        compare(button.enabled, false)
        compare(Find.named(screen, "login-busy").running, true)
        // Enter in the password field does nothing while busy.
        Find.named(screen, "login-password").accepted()
        tryCompare(AccountProvider, "busy", false)
        compare(Rig.signInCount(), before + 1)
        compare(button.enabled, true)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
    }

    function test_passwordVisibilityToggle() {
        const screen = createTemporaryObject(loginScreen, testCase)
        const field = Find.named(screen, "login-password")
        const eye = Find.named(screen, "login-password-visibility")
        waitForRendering(screen) // the eye sits in the field only once laid out
        compare(field.echoMode, TextInput.Password)
        compare(eye.Accessible.name, qsTrId("showPassword"))
        mouseClick(eye)
        compare(field.echoMode, TextInput.Normal)
        compare(eye.Accessible.name, qsTrId("hidePassword"))
    }

    SignalSpy {
        id: otherWaySpy
    }

    // Each tab offers its own other ways, each opening its own screen.
    function test_otherWays_data() {
        return [
            { tag: "sign-in: passphrase", tab: 0, divider: qsTrId("loginOtherWays"),
              tile: "login-method-passphrase", signal: "passphraseLoginRequested" },
            { tag: "sign-in: QR", tab: 0, divider: qsTrId("loginOtherWays"),
              tile: "login-method-qr", signal: "qrLoginRequested" },
            { tag: "sign-up: passphrase", tab: 1, divider: qsTrId("signUpDividerOr"),
              tile: "signup-method-passphrase", signal: "passphraseSignupRequested" }
        ]
    }

    function test_otherWays(data) {
        const screen = createTemporaryObject(loginScreen, testCase, { qrAvailable: true })
        screen.selectTab(data.tab)
        compare(Find.named(screen, "otherWaysDivider").text, data.divider)
        compare(Find.named(screen, "login-method-qr").visible, data.tab === 0, "QR on the sign-in tab only")
        otherWaySpy.target = screen
        otherWaySpy.signalName = data.signal
        otherWaySpy.clear()
        const tile = Find.named(screen, data.tile)
        waitForRendering(screen)
        mouseClick(tile)
        compare(otherWaySpy.count, 1)

        // Dimmed and inert while a sign-in runs.
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}', 300)
        AccountProvider.loginTask("ann@example.org", "secret", "en")
        tryCompare(AccountProvider, "busy", true)
        compare(tile.opacity, 0.5)
        mouseClick(tile)
        compare(otherWaySpy.count, 1)
        tryCompare(AccountProvider, "busy", false)
        Rig.answerSignIn(401, '{"error":"invalid_credentials"}')
    }
}
