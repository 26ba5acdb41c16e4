import QtQuick
import QtTest
import Korvex
import Korvex.Account
import Korvex.App
import KorvexTest
import "find.js" as Find

TestCase {
    id: testCase
    name: "AccountScreen"
    when: windowShown
    visible: true
    width: 860
    height: 1400

    Component {
        id: accountScreen
        AccountScreen {
            width: 860
            height: 1400
        }
    }

    Component {
        id: mainScreen
        MainScreen {
            width: 860
            height: 1400
        }
    }

    function initTestCase() {
        Rig.addServer("h1:443")
    }

    function cleanup() {
        Rig.answerConfig(0)
        if (TunnelProvider.stateName !== "disconnected")
            TunnelProvider.disconnect()
        tryCompare(TunnelProvider, "stateName", "disconnected")
        LocaleProvider.setLocale("en")
    }

    function open(profileJson) {
        verify(Rig.signIn(profileJson))
        const screen = createTemporaryObject(accountScreen, testCase)
        verify(screen)
        return screen
    }

    function message(screen) {
        const shown = Find.named(screen, "transientMessage")
        tryCompare(shown, "visible", true)
        return shown.Accessible.name
    }

    function test_profile_data() {
        return [
            { tag: "e-mail", profile: { account_id: "a", email: "ann@example.org", account_number: "1234 5678",
                                        plan: "pro", device_count: 3 },
              name: "ann@example.org", plan: "pro", devices: 3, number: true },
            { tag: "account number without e-mail", profile: { account_id: "a", account_number: "1234 5678",
                                                                plan: "free", device_count: 1 },
              name: "Account 1234 5678", plan: "free", devices: 1, number: true },
            { tag: "neither", profile: { account_id: "a", plan: "dedicated" },
              name: "—", plan: "dedicated", devices: 0, number: false },
            { tag: "empty plan", profile: { account_id: "a", plan: "" }, name: "—", plan: "—", devices: 0,
              number: false }
        ]
    }

    function test_profile(data) {
        const screen = open(JSON.stringify(data.profile))
        compare(Find.named(screen, "profileName").text, data.name)
        compare(Find.named(screen, "planPill").text, data.plan)
        compare(Find.named(screen, "deviceCount").text, qsTrId("deviceCountLabel", data.devices))
        compare(Find.named(screen, "accountNumberHeader").visible, data.number)
        compare(Find.named(screen, "accountNumberCard").visible, data.number)
        if (data.number)
            compare(Find.named(screen, "accountNumber").text, data.profile.account_number)
    }

    function test_noProfileLoadedYet() {
        // The profile request fails: the page shows its fallbacks.
        const screen = open("")
        compare(Find.named(screen, "profileName").text, "—")
        compare(Find.named(screen, "planPill").text, "—")
        compare(Find.named(screen, "deviceCount").text, qsTrId("deviceCountLabel", 0))
        compare(Find.named(screen, "accountNumberCard").visible, false)
    }

    function test_copyAccountNumber() {
        const screen = open(JSON.stringify({ account_id: "a", account_number: "4821 7730" }))
        mouseClick(Find.named(screen, "copyAccountNumber"))
        compare(message(screen), "Copied")
    }

    function test_accountNumberTextsInEachLanguage_data() {
        return [
            { tag: "en", language: "en", header: "Account ID", hint: "Quote this number when you contact support",
              name: "Account 4821 7730", copied: "Copied" },
            { tag: "ru", language: "ru", header: "ID аккаунта", hint: "Назовите этот номер при обращении в поддержку",
              name: "Аккаунт 4821 7730", copied: "Скопировано" },
            { tag: "zh", language: "zh", header: "账户 ID", hint: "联系客服时请提供此号码", name: "账户 4821 7730",
              copied: "已复制" },
            { tag: "fa", language: "fa", header: "شناسهٔ حساب", hint: "هنگام تماس با پشتیبانی این شماره را اعلام کنید",
              name: "حساب 4821 7730", copied: "کپی شد" },
            { tag: "kk", language: "kk", header: "Аккаунт ID", hint: "Қолдау қызметіне жазғанда осы нөмірді айтыңыз",
              name: "Аккаунт 4821 7730", copied: "Көшірілді" }
        ]
    }

    function test_accountNumberTextsInEachLanguage(data) {
        LocaleProvider.setLocale(data.language)
        const screen = open(JSON.stringify({ account_id: "a", account_number: "4821 7730" }))
        compare(Find.named(screen, "accountNumberHeader").text, data.header)
        compare(Find.named(screen, "accountNumberHint").text, data.hint)
        compare(Find.named(screen, "profileName").text, data.name)
        mouseClick(Find.named(screen, "copyAccountNumber"))
        compare(message(screen), data.copied)
    }

    function test_syncRunsOnceAtATime() {
        const screen = open(JSON.stringify({ account_id: "a", email: "ann@example.org" }))
        tryVerify(() => !AccountProvider.busy)
        Rig.answerConfig(300)
        const before = Rig.configFetchCount()
        const tile = Find.named(screen, "syncTile")
        mouseClick(tile)
        mouseClick(tile)
        Find.named(screen, "accountActionsCard").sync()
        compare(tile.text, "Syncing…")
        compare(tile.enabled, false)
        compare(message(screen), "Synced just now")
        compare(Rig.configFetchCount() - before, 1)
        tryCompare(tile, "text", "Sync now")
        verify(tile.enabled)
    }

    function test_syncFailure() {
        const screen = open(JSON.stringify({ account_id: "a", email: "ann@example.org" }))
        Rig.answerConfig(0, true)
        mouseClick(Find.named(screen, "syncTile"))
        compare(message(screen), "Sync failed")
        verify(AccountProvider.signedIn)
    }

    function test_signOutAsksFirst() {
        const screen = open(JSON.stringify({ account_id: "a", email: "ann@example.org" }))
        const dialog = Find.named(screen, "accountActionsCard").signOutDialog
        mouseClick(Find.named(screen, "signOutTile"))
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogCancel"))
        tryCompare(dialog, "visible", false)
        verify(AccountProvider.signedIn)
        compare(Find.named(screen, "signOutTile").enabled, true)

        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        mouseClick(Find.named(screen, "signOutTile"))
        tryCompare(dialog, "opened", true)
        mouseClick(Find.named(dialog.footer, "dialogConfirm"))
        tryCompare(AccountProvider, "signedIn", false)
        compare(TunnelProvider.stateName, "disconnected")
        compare(TunnelProvider.hasSelection, false)
        Rig.addServer("h1:443")
    }

    // The page that started the sign-out goes while the tunnel stops; the
    // sign-out still runs to its end.
    function test_signOutOutlivesThePage() {
        verify(Rig.signIn(JSON.stringify({ account_id: "a", email: "ann@example.org" })))
        TunnelProvider.connect()
        tryCompare(TunnelProvider, "stateName", "connected")
        const main = createTemporaryObject(mainScreen, testCase)
        Navigation.goTo(Navigation.Account)
        const card = Find.named(main, "accountActionsCard")
        verify(card)
        mouseClick(Find.named(main, "signOutTile"))
        tryCompare(card.signOutDialog, "opened", true)
        mouseClick(Find.named(card.signOutDialog.footer, "dialogConfirm"))
        Navigation.goTo(Navigation.Settings)
        tryCompare(AccountProvider, "signedIn", false)
        compare(TunnelProvider.stateName, "disconnected")
        compare(TunnelProvider.hasSelection, false)
        tryCompare(AccountProvider, "signingOut", false)
        Rig.addServer("h1:443")
    }

    function test_emptyWhileSignedOut() {
        const screen = open(JSON.stringify({ account_id: "a", email: "ann@example.org" }))
        Rig.signOut()
        compare(Find.named(screen, "accountScroller").visible, false)
        Rig.addServer("h1:443")
    }
}
