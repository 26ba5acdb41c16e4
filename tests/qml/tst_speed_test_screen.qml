import QtQuick
import QtTest
import Korvex
import Korvex.SpeedTest

// The speed test screen before any run, with no tunnel model provided: the
// idle card, the disabled buttons and the empty history.
TestCase {
    name: "SpeedTestScreen"
    when: windowShown

    Component {
        id: screenComponent
        SpeedTestScreen { width: 480; height: 720 }
    }

    function findChildNamed(item, name) {
        if (item.objectName === name)
            return item
        const kids = item.contentItem ? item.contentItem.children : item.children
        for (let i = 0; i < kids.length; ++i) {
            const found = findChildNamed(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_idleScreen() {
        const screen = createTemporaryObject(screenComponent, this)
        verify(screen)
        compare(screen.title, "Speed test")
        compare(findChildNamed(screen, "speedTestBigNumber").text, "\u2014 Mbps")
        compare(findChildNamed(screen, "speedTestPhaseLabel").text, "Ready")
        const start = findChildNamed(screen, "speedTestStartStop")
        compare(start.Accessible.name, "Start")
        verify(!start.enabled)
        verify(!findChildNamed(screen, "speedTestRunAll").enabled)
        verify(!screen.controller.tunnelConnected)
        compare(findChildNamed(screen, "speedTestNotConnected").text, "Connect to a server to run a speed test")
        compare(findChildNamed(screen, "speedTestProgress").value, 0)
        compare(findChildNamed(screen, "speedTestChip1").look, "idle")
        compare(screen.controller.leaderboard.count, 0)
    }
}
