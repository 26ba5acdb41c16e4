import QtQuick
import QtTest
import Korvex
import Korvex.Account
import Korvex.Connect
import KorvexTest
import "find.js" as Find

// The account area over a scripted account server: what each screen shows
// of the account, what it sends, and how it says a failure.
TestCase {
    id: testCase
    name: "AccountAreaScreens"
    when: windowShown
    visible: true
    width: 800
    height: 1000

    Component { id: devicesScreen; DevicesScreen { width: 800; height: 1000 } }
    Component { id: sessionsScreen; SessionsScreen { width: 800; height: 1000 } }
    Component { id: subscriptionScreen; SubscriptionScreen { width: 800; height: 1000 } }
    Component { id: referralScreen; ReferralScreen { width: 800; height: 1000 } }
    Component { id: referralStatsScreen; ReferralStatsScreen { width: 800; height: 1000 } }
    Component { id: statsScreen; StatsScreen { width: 800; height: 1000 } }
    Component { id: accountScreen; AccountScreen { width: 800; height: 1000 } }
    Component { id: inviteChip; InviteChip { width: 300; height: 40 } }

    function initTestCase() {
        verify(Rig.signIn('{"account_id":"acc-area","email":"ann@example.org","plan":"pro"}'))
    }

    function init() {
        Rig.showFilledAccount()
        Navigation.reset()
    }

    function cleanup() {
        LocaleProvider.setLocale("en")
    }

    function opened(component) {
        const screen = createTemporaryObject(component, testCase)
        verify(screen)
        tryCompare(screen, "loading", false)
        return screen
    }

    function message(screen) {
        const shown = Find.named(screen, "transientMessage")
        tryCompare(shown, "visible", true)
        return shown.Accessible.name
    }

    function callsSince(before) {
        return Rig.accountDataCalls().slice(before)
    }

    function stateText(screen) {
        return Find.named(screen, "areaStateText").text
    }

    // ---- account page ----

    function test_accountPageTilesOpenTheirScreens_data() {
        return [
            { tag: "subscription", tile: "subscriptionTile", screen: Navigation.Subscription },
            { tag: "referral", tile: "referralTile", screen: Navigation.Referral },
            { tag: "referral stats", tile: "referralStatsTile", screen: Navigation.ReferralStats },
            { tag: "usage", tile: "usageTile", screen: Navigation.Usage },
            { tag: "devices", tile: "devicesTile", screen: Navigation.Devices },
            { tag: "sessions", tile: "sessionsTile", screen: Navigation.Sessions },
            { tag: "support", tile: "supportTile", screen: Navigation.Support },
            { tag: "tickets", tile: "ticketsTile", screen: Navigation.SupportTickets },
        ]
    }

    function test_accountPageTilesOpenTheirScreens(data) {
        const screen = createTemporaryObject(accountScreen, testCase)
        const tile = Find.named(screen, data.tile)
        verify(tile && tile.visible)
        tile.clicked()
        compare(Navigation.currentScreen, data.screen)
    }

    function test_inviteChipOpensTheReferralScreen() {
        const chip = createTemporaryObject(inviteChip, testCase)
        compare(chip.Accessible.name, "Invite a friend")
        mouseClick(chip)
        compare(Navigation.currentScreen, Navigation.Referral)
    }

    // ---- devices ----

    function test_devicesListedWithTheirNames() {
        const screen = opened(devicesScreen)
        compare(Find.named(screen, "device_d-1").title, "Ann's laptop")
        compare(Find.named(screen, "device_d-1").line1, "just now")
        compare(Find.named(screen, "device_d-2").line1, "3h ago")
        compare(Find.named(screen, "device_d-3").title, "Unnamed device")
        compare(Find.named(screen, "device_d-4").line1.length, "2026-01-01".length)
        verify(!Find.named(screen, "devicesState").visible)
    }

    function test_removeDeviceAsksThenRemovesAndReloads_data() {
        return [
            { tag: "removed", status: 204, text: "Device removed" },
            { tag: "refused", status: 500, text: "Couldn't remove device" },
        ]
    }

    function test_removeDeviceAsksThenRemovesAndReloads(data) {
        Rig.answerAccountData("DELETE", "/v1/me/devices/d-3", data.status, "{}")
        const screen = opened(devicesScreen)
        const before = Rig.accountDataCalls().length
        Find.named(Find.named(screen, "device_d-3"), "recordAction").clicked()
        tryCompare(screen.removeDialog, "opened", true)
        compare(screen.removeDialog.text,
                "The record for Unnamed device will be removed; the next connection will re-register it.")
        mouseClick(Find.named(screen.removeDialog.footer, "dialogConfirm"))
        compare(message(screen), data.text)
        tryCompare(screen, "loading", false)
        compare(callsSince(before), ["DELETE /v1/me/devices/d-3", "GET /v1/me/devices"])
    }

    function test_cancelledRemovalSendsNothing() {
        const screen = opened(devicesScreen)
        const before = Rig.accountDataCalls().length
        Find.named(Find.named(screen, "device_d-1"), "recordAction").clicked()
        tryCompare(screen.removeDialog, "opened", true)
        mouseClick(Find.named(screen.removeDialog.footer, "dialogCancel"))
        tryCompare(screen.removeDialog, "visible", false)
        compare(callsSince(before), [])
    }

    function test_devicesEmptyOrFailed() {
        Rig.answerAccountData("GET", "/v1/me/devices", 200, '{"devices":[]}')
        let screen = opened(devicesScreen)
        verify(Find.named(screen, "devicesState").visible)
        compare(stateText(screen), "No devices yet — start the tunnel to register this one here.")

        // A device without "last_seen" fails the whole list, with its reason.
        Rig.answerAccountData("GET", "/v1/me/devices", 200, '{"devices":[{"id":"d-9","created_at":"2026-01-01T00:00:00Z"}]}')
        screen.refresh()
        tryCompare(screen, "loading", false)
        verify(screen.devices.failed)
        verify(stateText(screen).length > 0)
        compare(stateText(screen), screen.devices.errorText)

        Rig.showFilledAccount()
        screen.refresh()
        tryCompare(screen, "loading", false)
        verify(!Find.named(screen, "devicesState").visible)
    }

    // ---- sessions ----

    function test_sessionsListed() {
        const screen = opened(sessionsScreen)
        const first = Find.named(screen, "session_s-1")
        compare(first.title, "Ann's laptop")
        compare(first.iconName, "laptop-windows")
        compare(first.line2, "203.0.113.7 · just now")
        // Never used: the age of the sign-in.
        compare(Find.named(screen, "session_s-2").line2, "198.51.100.23 · 2d ago")
        compare(Find.named(screen, "session_s-2").iconName, "phone-iphone")
        // No label, no address: the unknown word and the age alone.
        const third = Find.named(screen, "session_s-3")
        compare(third.title, "Unknown session")
        compare(third.iconName, "laptop-mac")
        compare(third.line2.indexOf("·"), -1)
    }

    function test_endSessionAsksThenEnds() {
        const screen = opened(sessionsScreen)
        const before = Rig.accountDataCalls().length
        Find.named(Find.named(screen, "session_s-2"), "recordAction").clicked()
        tryCompare(screen.endDialog, "opened", true)
        compare(screen.endDialog.text, "iPhone 15 will be ended the next time it tries to refresh.")
        mouseClick(Find.named(screen.endDialog.footer, "dialogConfirm"))
        compare(message(screen), "Session ended")
        tryCompare(screen, "loading", false)
        compare(callsSince(before), ["DELETE /v1/me/sessions/s-2", "GET /v1/me/sessions"])
    }

    function test_failedSessionListLooksEmpty() {
        Rig.answerAccountData("GET", "/v1/me/sessions", 500, '{}')
        const screen = opened(sessionsScreen)
        verify(Find.named(screen, "sessionsState").visible)
        compare(stateText(screen), "No active sessions yet — sign in on another device to see it here.")
    }

    function test_scannedCodeWithoutSignInIsRejected() {
        const screen = opened(sessionsScreen)
        Find.named(screen, "sessionAddByQr").clicked()
        tryVerify(() => screen.cover.shown !== null)
        compare(screen.cover.shown.objectName, "qrScannerScreen")
        screen.cover.shown.closed("https://example.org/not-a-sign-in")
        compare(message(screen), "Sign-in rejected")
        compare(screen.cover.shown, null)
    }

    function test_scannedSignInIsApproved() {
        const screen = opened(sessionsScreen)
        Find.named(screen, "sessionAddByQr").clicked()
        tryVerify(() => screen.cover.shown !== null)
        screen.cover.shown.closed("korvex-login://?n=nonce-7")
        tryVerify(() => screen.cover.shown !== null && screen.cover.shown.objectName !== "qrScannerScreen")
        compare(screen.cover.shown.nonce, "nonce-7")
        const before = Rig.accountDataCalls().length
        screen.cover.shown.closed(true)
        compare(message(screen), "Sign-in approved")
        tryCompare(screen, "loading", false)
        compare(callsSince(before), ["GET /v1/me/sessions"])
    }

    // ---- subscription ----

    function test_noSubscriptionShowsTheFreePlan() {
        Rig.answerAccountData("GET", "/v1/me/billing/subscription", 200, '{"subscriptions":["not an object"]}')
        Rig.answerAccountData("GET", "/v1/me/billing/payments", 500, '{}')
        const screen = opened(subscriptionScreen)
        verify(!screen.subscription.hasSubscription)
        compare(Find.named(screen, "subscriptionOpenBilling").text, "View plans on the website")
        verify(Find.named(screen, "paymentsEmpty").visible)
    }

    function test_subscriptionEndingSoon() {
        const screen = opened(subscriptionScreen)
        compare(Find.named(screen, "subscriptionPlan").text, "PRO")
        compare(Find.named(screen, "subscriptionStatusPill").text, "ACTIVE")
        compare(Find.named(screen, "subscriptionStatusPill").tone, KorvexTheme.orange)
        verify(Find.named(screen, "subscriptionWarning").visible)
        compare(screen.subscription.warningText,
                "Your subscription ends in 5 day(s). Renew on the website to avoid downtime.")
        compare(Find.named(screen, "subscriptionOpenBilling").text, "Manage subscription")
        // Twelve payments on the server, ten on the card.
        compare(Find.named(screen, "paymentRows").count, 10)
    }

    function test_promoCodeOutcomes_data() {
        return [
            { tag: "30 days", status: 200, body: '{"benefit_days":30}', success: "Promo applied — 30 day(s) added.", error: "" },
            { tag: "no days", status: 200, body: '{"benefit_days":0}', success: "Promo applied.", error: "" },
            { tag: "unknown", status: 404, body: '{"error":"promo_not_found"}', success: "", error: "Code not found." },
            { tag: "already used", status: 409, body: '{"error":"promo_already_used"}', success: "", error: "You've already redeemed this code." },
            { tag: "gone", status: 410, body: '{"error":"promo_unavailable"}', success: "", error: "This code is no longer available." },
            { tag: "checkout only", status: 400, body: '{"error":"promo_invalid"}', success: "", error: "This code can't be applied directly — use it at checkout." },
            { tag: "other refusal", status: 422, body: '{"error":"nope"}', success: "", error: "Couldn't apply code, try again." },
        ]
    }

    function test_promoCodeOutcomes(data) {
        Rig.answerAccountData("POST", "/v1/me/promo/redeem", data.status, data.body, 150)
        const screen = opened(subscriptionScreen)
        const field = screen.promo.field
        field.forceActiveFocus()
        keyClick(Qt.Key_S)
        keyClick(Qt.Key_P)
        compare(field.text, "SP")
        field.text = "  SPRING-26 "
        const before = Rig.accountDataCalls().length
        keyClick(Qt.Key_Return)
        verify(screen.subscription.applying)
        verify(!field.enabled)
        tryCompare(screen.subscription, "applying", false)
        compare(callsSince(before)[0], 'POST /v1/me/promo/redeem {"code":"SPRING-26"}')
        compare(Find.named(screen, "promoSuccess").text, data.success)
        compare(Find.named(screen, "promoError").text, data.error)
        // A taken code leaves the field; a refused one stays to be corrected.
        compare(field.text, data.success.length > 0 ? "" : "  SPRING-26 ")
    }

    function test_emptyPromoCodeSendsNothing() {
        const screen = opened(subscriptionScreen)
        const before = Rig.accountDataCalls().length
        screen.promo.field.text = "   "
        mouseClick(Find.named(screen, "promoApply"))
        verify(!screen.subscription.applying)
        compare(callsSince(before), [])
    }

    function test_billingOpensTheHandOffOrTheSite() {
        Rig.answerAccountData("POST", "/v1/auth/web-handoff", 200,
                              '{"handoff_url":"http://127.0.0.1:9/app/billing?h=one-time","ttl_seconds":60}')
        const screen = opened(subscriptionScreen)
        const before = Rig.browserUrls().length
        mouseClick(Find.named(screen, "subscriptionOpenBilling"))
        tryCompare(screen.subscription, "opening", false)
        compare(Rig.browserUrls().slice(before), ["http://127.0.0.1:9/app/billing?h=one-time"])

        // Without a hand-off, the website's start page.
        Rig.answerAccountData("POST", "/v1/auth/web-handoff", 503, '{}')
        mouseClick(Find.named(screen, "subscriptionOpenBilling"))
        tryCompare(screen.subscription, "opening", false)
        const origin = AccountProvider.defaultServerUrl.replace(/\/api$/, "")
        compare(Rig.browserUrls().slice(before + 1), [origin])
    }

    // ---- referrals ----

    function test_referralLinkAndCode() {
        const screen = opened(referralScreen)
        verify(Find.named(screen, "referralCard").visible)
        compare(Find.named(screen, "referralLink").text, AccountProvider.webOrigin + "/app/en/sign-up?ref=ANN-7Q4K")
        compare(Find.named(screen, "referralQr").text, Find.named(screen, "referralLink").text)
        mouseClick(Find.named(screen, "referralCopyCode"))
        compare(Rig.clipboardText(), "ANN-7Q4K")
        compare(message(screen), "Copied")
        mouseClick(Find.named(screen, "referralCopyLink"))
        compare(Rig.clipboardText(), Find.named(screen, "referralLink").text)

        LocaleProvider.setLocale("zh")
        verify(Find.named(screen, "referralLink").text.indexOf("/app/zh/sign-up?ref=ANN-7Q4K") > 0)
    }

    function test_referralWithoutCodeOffersRetry() {
        Rig.answerAccountData("GET", "/v1/me/referrals", 200, '{"referral_code":"","invited_count":4}')
        const screen = opened(referralScreen)
        verify(!Find.named(screen, "referralCard").visible)
        compare(stateText(screen), "Failed to load referral data")
        Rig.showFilledAccount()
        const before = Rig.accountDataCalls().length
        mouseClick(Find.named(screen, "areaStateAction"))
        tryCompare(screen, "loading", false)
        compare(callsSince(before), ["GET /v1/me/referrals"])
        verify(Find.named(screen, "referralCard").visible)

        // The statistics still show the counts of a code-less answer.
        Rig.answerAccountData("GET", "/v1/me/referrals", 200, '{"referral_code":"","invited_count":4}')
        const stats = opened(referralStatsScreen)
        compare(Find.named(stats, "referralInvited").Accessible.name, "Invited: 4")
        verify(Find.named(stats, "referralEmpty").visible)
    }

    function test_referralStats() {
        const screen = opened(referralStatsScreen)
        compare(Find.named(screen, "referralInvited").Accessible.name, "Invited: 3")
        compare(Find.named(screen, "referralPending").Accessible.name, "Pending: 1")
        compare(Find.named(screen, "referralGranted").Accessible.name, "Granted: 2")
        verify(!Find.named(screen, "referralEmpty").visible)
        const rows = Find.named(screen, "invitedRows")
        compare(rows.count, 3)
        const chips = [0, 1, 2].map(i => Find.named(rows.itemAt(i), "rewardChip"))
        compare(chips.map(chip => chip.visible), [true, true, false])

        Rig.answerAccountData("GET", "/v1/me/referrals", 500, '{}')
        screen.refresh()
        tryCompare(screen, "loading", false)
        compare(stateText(screen), "Failed to load referral data")
    }

    // ---- usage ----

    function test_usageFigures() {
        const screen = opened(statsScreen)
        compare(Find.named(screen, "statsTotal").text, "2.93 GB")
        compare(Find.named(screen, "statsTotalContext").text, "of 5.00 GB")
        compare(Find.named(screen, "statsRemaining").text, "2.07 GB remaining")
        verify(!Find.named(screen, "statsUnlimited").visible)
        compare(Find.named(screen, "statsPlan").text, "PRO")
        compare(screen.usage.pointTexts, ["120 MB", "340 MB", "0 B", "820 MB", "610 MB", "90.0 MB", "1.00 GB"])
        compare(Find.named(screen, "usageBar_6").Accessible.name, "1.00 GB")
        compare(Find.named(screen, "serverRow_0").Accessible.name, "edge-0.korvex.net · Amsterdam: 1.17 GB")
        // The fifth busiest has no host name: its node id stands in.
        compare(Find.named(screen, "serverRow_4").Accessible.name, "node-4 · Amsterdam: 800 MB")
        verify(!Find.named(screen, "serverRow_10"))
    }

    function test_periodChoiceReloadsOnce() {
        const screen = opened(statsScreen)
        const before = Rig.accountDataCalls().length
        mouseClick(Find.named(screen, "segment_30d"))
        tryCompare(screen, "loading", false)
        compare(callsSince(before), ["GET /v1/me/usage?period=30d", "GET /v1/me/usage/by-node?period=30d"])
        mouseClick(Find.named(screen, "segment_30d"))
        compare(screen.usage.loading, false)
        compare(callsSince(before).length, 2)
    }

    // The answer for a period left behind, arriving first, is not shown: the
    // screen stays loading until the newer period's answer.
    function test_newerPeriodWins() {
        const screen = opened(statsScreen)
        Rig.answerAccountData("GET", "/v1/me/usage", 200,
                              '{"period":"30d","total_bytes":1024,"quota_remaining":-1,"series":[]}', 150)
        const before = Rig.accountDataCalls().length
        mouseClick(Find.named(screen, "segment_30d"))
        tryVerify(() => Rig.accountDataCalls().length > before)
        Rig.answerAccountData("GET", "/v1/me/usage", 200,
                              '{"period":"90d","total_bytes":2048,"quota_remaining":-1,"series":[]}', 600)
        mouseClick(Find.named(screen, "segment_90d"))
        tryCompare(screen, "loading", false)
        compare(Find.named(screen, "statsTotal").text, "2.00 KB")
        compare(Find.named(screen, "statsTotalContext").text, "in the last 90d")
    }

    function test_usageFailureShowsNothingUsed() {
        Rig.answerAccountData("GET", "/v1/me/usage", 500, '{}')
        Rig.answerAccountData("GET", "/v1/me/usage/by-node", 500, '{}')
        const screen = opened(statsScreen)
        compare(Find.named(screen, "statsTotal").text, "0 B")
        compare(Find.named(screen, "statsTotalContext").text, "in the last 7d")
        verify(Find.named(screen, "statsUnlimited").visible)
        verify(!Find.named(screen, "statsQuotaBar").visible)
        verify(Find.named(screen, "chartNoData").visible)
        verify(Find.named(screen, "serversNoData").visible)
    }

    function test_nearTheLimitTurnsOrange() {
        const mib = 1024 * 1024
        Rig.answerAccountData("GET", "/v1/me/usage", 200,
                              JSON.stringify({ period: "7d", total_bytes: 900 * mib, quota_remaining: 100 * mib,
                                               series: [{ ts: "2026-01-01T00:00:00Z", bytes: 0 }] }))
        const screen = opened(statsScreen)
        compare(Find.named(screen, "statsRemaining").text, "100 MB remaining")
        compare(Find.named(screen, "statsRemaining").color, KorvexTheme.orange)
        compare(Find.named(screen, "statsQuotaFill").color, KorvexTheme.orange)
        compare(screen.usage.usedFraction, 0.9)
    }
}
