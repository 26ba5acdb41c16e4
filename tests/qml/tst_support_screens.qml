import QtQuick
import QtTest
import Korvex
import Korvex.Support
import KorvexTest
import "find.js" as Find

// The support form, the ticket list and a ticket's thread over a scripted
// account server: what each refuses, sends once, and shows when it fails.
TestCase {
    id: testCase
    name: "SupportScreens"
    when: windowShown
    visible: true
    width: 800
    height: 960

    Component {
        id: form
        SupportScreen { width: 800; height: 960 }
    }
    Component {
        id: list
        SupportTicketsScreen { width: 800; height: 960 }
    }
    Component {
        id: threadScreen
        TicketThreadScreen { width: 800; height: 960; ticketId: "t-1" }
    }

    function initTestCase() {
        verify(Rig.signIn('{"account_id":"acc-support","email":"ann@example.org","plan":"pro"}'))
    }

    function init() {
        Rig.answerSubmit(201, '{"id":"t-new","number":42}')
        Rig.answerReply(201)
    }

    function message(screen) {
        return Find.named(screen, "transientMessage").Accessible.name
    }

    function test_descriptionNeedsTenLetters() {
        const screen = createTemporaryObject(form, testCase)
        const before = Rig.submitCount()
        screen.description.text = "  123456789  "
        mouseClick(Find.named(screen, "supportSubmit"))
        compare(Find.named(screen, "supportDescriptionError").text, "Please describe the issue in at least a few words")
        verify(!screen.submitting)
        compare(Rig.submitCount(), before)

        screen.description.text = "1234567890"
        mouseClick(Find.named(screen, "supportSubmit"))
        compare(Find.named(screen, "supportDescriptionError").text, "")
        tryCompare(screen.successDialog, "opened", true)
        compare(Rig.submitCount(), before + 1)
    }

    function test_submitsOnceAndSaysTheNumber_data() {
        return [
            { tag: "with a number", answer: '{"id":"t-new","number":42}',
              text: "Ticket #42 created. Replies arrive in your account email." },
            { tag: "without one", answer: '{}',
              text: "Your ticket has been created. Replies arrive in your account email." },
        ]
    }

    function test_submitsOnceAndSaysTheNumber(data) {
        Rig.answerSubmit(201, data.answer, 300)
        const screen = createTemporaryObject(form, testCase)
        const before = Rig.submitCount()
        screen.description.text = "The tunnel drops every few minutes"
        const submit = Find.named(screen, "supportSubmit")
        mouseClick(submit)
        verify(screen.submitting)
        compare(submit.text, "Submitting…")
        screen.submit()
        tryCompare(screen.successDialog, "opened", true)
        compare(Rig.submitCount(), before + 1)
        compare(screen.successDialog.title, "Ticket received")
        compare(screen.successDialog.text, data.text)
    }

    function test_failureKeepsTheInput() {
        Rig.answerSubmit(500, '{"error":"boom"}')
        const screen = createTemporaryObject(form, testCase)
        screen.description.text = "Billing page shows the wrong plan"
        mouseClick(Find.named(screen, "supportSubmit"))
        tryCompare(screen, "submitting", false)
        compare(message(screen), "Couldn't submit the ticket. Please try again later.")
        compare(screen.description.text, "Billing page shows the wrong plan")
        verify(!screen.successDialog.opened)
    }

    function test_choicesReachTheTicket() {
        Rig.writeLog(30)
        const screen = createTemporaryObject(form, testCase)
        screen.selectedType = SupportType.Billing
        mouseClick(Find.named(screen, "supportAttachLogs"))
        mouseClick(Find.named(screen, "supportAnonymous"))
        compare(screen.attachLogs, false)
        compare(screen.anonymous, true)
        screen.description.text = "Charged twice this month"
        mouseClick(Find.named(screen, "supportSubmit"))
        tryCompare(screen.successDialog, "opened", true)
        const body = JSON.parse(Rig.lastTicketBody())
        compare(body.category, "billing")
        compare(body.subject, "[Billing] Charged twice this month")
        compare(body.anonymous, true)
        compare(body.logs, undefined)
        compare(body.context.email, undefined)
        compare(body.context.platform, "linux")
    }

    function test_listStates_data() {
        return [
            { tag: "503", status: 503, body: '{}', text: "Couldn't load your tickets. Pull to retry.", rows: 0 },
            { tag: "none", status: 200, body: '{"tickets":[]}', text: "You haven't opened any tickets yet", rows: 0 },
            { tag: "two", status: 200, body: '{"tickets":[{"id":"t-1","number":7,"subject":""},{"id":"t-2","number":8,"subject":"Hi","status":"waiting"}]}',
              text: "", rows: 2 },
        ]
    }

    function test_listStates(data) {
        Rig.answerTickets(data.status, data.body)
        const screen = createTemporaryObject(list, testCase)
        tryCompare(screen.tickets, "loading", false)
        const state = Find.named(screen, "ticketsState")
        compare(state.visible, data.text.length > 0)
        if (data.text.length > 0)
            compare(state.text, data.text)
        compare(Find.named(screen, "ticketsList").count, data.rows)
    }

    function test_listRetries() {
        Rig.answerTickets(503, '{}')
        const screen = createTemporaryObject(list, testCase)
        tryCompare(screen.tickets, "loading", false)
        verify(screen.tickets.failed)
        Rig.answerTickets(200, '{"tickets":[{"id":"t-1","number":7,"subject":"Slow"}]}')
        mouseClick(Find.named(screen, "ticketsRefresh"))
        tryCompare(Find.named(screen, "ticketsList"), "count", 1)
        verify(!Find.named(screen, "ticketsState").visible)
    }

    function test_threadComposerFollowsTheStatus_data() {
        return [
            { tag: "resolved takes replies", status: "resolved", composer: true },
            { tag: "closed does not", status: "closed", composer: false },
        ]
    }

    function test_threadComposerFollowsTheStatus(data) {
        Rig.answerThread(200, '{"ticket":{"id":"t-1","number":5,"subject":"Refund","status":"' + data.status + '"},"messages":[]}')
        const screen = createTemporaryObject(threadScreen, testCase)
        tryCompare(screen.thread, "loaded", true)
        waitForRendering(screen)
        compare(Find.named(screen, "threadComposer").visible, data.composer)
        compare(Find.named(screen, "threadClosedNotice").visible, !data.composer)
        compare(Find.named(screen, "threadTitle").text, "#5 — Refund")
        // No messages: the header stands over the empty text.
        verify(Find.named(screen, "threadEmpty").visible)
    }

    function test_reply() {
        Rig.answerThread(200, '{"ticket":{"id":"t-1","number":5,"subject":"Refund","status":"open"},"messages":[{"author_type":"operator","body":"Which card?"}]}')
        const screen = createTemporaryObject(threadScreen, testCase)
        tryCompare(screen.thread, "loaded", true)
        const before = Rig.replyBodies().length

        screen.composer.text = "   \n  "
        mouseClick(Find.named(screen, "threadSend"))
        verify(!screen.thread.sending)
        compare(Rig.replyBodies().length, before)

        Rig.answerReply(500)
        screen.composer.text = "The Visa one"
        mouseClick(Find.named(screen, "threadSend"))
        tryCompare(screen.thread, "sending", false)
        compare(message(screen), "Couldn't send your reply. Please try again.")
        compare(screen.composer.text, "The Visa one")

        Rig.answerReply(201)
        mouseClick(Find.named(screen, "threadSend"))
        tryCompare(screen.composer, "text", "")
        tryCompare(screen.thread, "sending", false)
        compare(JSON.parse(Rig.replyBodies()[Rig.replyBodies().length - 1]).body, "The Visa one")
    }
}
