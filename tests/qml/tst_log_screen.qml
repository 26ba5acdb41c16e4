import QtQuick
import QtTest
import Korvex
import Korvex.Support
import KorvexTest
import "find.js" as Find

// The log screen over real files: the newest 200 lines in view, copy and
// empty, and what it says when there is no log or it cannot be read.
TestCase {
    id: testCase
    name: "LogScreen"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: logScreen
        LogScreen { width: 800; height: 600 }
    }

    function show(path) {
        const screen = createTemporaryObject(logScreen, testCase)
        screen.viewer.path = path
        screen.viewer.reload()
        tryCompare(screen.viewer, "loading", false)
        waitForRendering(screen)
        return screen
    }

    function test_missingLog() {
        const path = Rig.missingLogPath()
        const screen = show(path)
        const empty = Find.named(screen, "logsEmpty")
        verify(empty.visible)
        compare(empty.text, "No log file found at:\n" + path)
        compare(Find.named(screen, "logsCopy").visible, false)
        compare(Find.named(screen, "logsClear").visible, false)
        verify(Find.named(screen, "logsRefresh").visible)
    }

    function test_newestLinesCopyAndClear() {
        const path = Rig.writeLog(1000)
        const screen = show(path)
        const text = Find.named(screen, "logsText")
        const lines = text.text.split("\n")
        compare(lines.length, 200)
        compare(lines[0], "line 801")
        compare(lines[199], "line 1000")
        // Opens on the newest lines.
        const flick = Find.named(screen, "logsFlick")
        verify(flick.contentHeight > flick.height)
        tryVerify(() => Math.abs(flick.contentY - (flick.contentHeight - flick.height)) < 1)

        mouseClick(Find.named(screen, "logsCopy"))
        compare(Rig.clipboardText(), text.text)
        tryCompare(Find.named(screen, "transientMessage"), "visible", true)
        compare(Find.named(screen, "transientMessage").Accessible.name, "Logs copied to clipboard")

        mouseClick(Find.named(screen, "logsClear"))
        compare(Rig.fileSize(path), 0)
        compare(Find.named(screen, "transientMessage").Accessible.name, "Logs cleared")
        verify(Find.named(screen, "logsEmpty").visible)

        Rig.writeLog(3)
        mouseClick(Find.named(screen, "logsRefresh"))
        tryCompare(text, "text", "line 1\nline 2\nline 3")
    }

    function test_unreadableLog() {
        const screen = show(Rig.writeLog(5, true))
        const text = Find.named(screen, "logsText")
        verify(text.text.startsWith("Error reading logs: "))
        // The error line is what copy takes.
        mouseClick(Find.named(screen, "logsCopy"))
        compare(Rig.clipboardText(), text.text)
    }
}
