import QtQuick
import QtQuick.Controls
import Korvex

// The screens pushed over the main screen, each covering it until it goes
// back. Empty (and out of the way) while none is shown.
StackView {
    id: stack
    objectName: "pageStack"
    visible: depth > 0

    function openSetupWizard() {
        push(setupWizard)
    }

    function openSpeedTest() {
        push(speedTest)
    }

    Component {
        id: setupWizard
        SetupWizard {}
    }

    Component {
        id: speedTest
        SpeedTestScreen {}
    }
}
