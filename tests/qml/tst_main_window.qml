import QtQuick
import QtTest
import "find.js" as Find

TestCase {
    name: "MainWindow"
    when: windowShown

    // The screen rig's account model has loaded with no session, so the
    // root gate is past its progress page and on the sign-in screen.
    function test_rootWindowOpensOnTheGate() {
        const component = Qt.createComponent("qrc:/qt/qml/Korvex/App/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, null)
        verify(window)
        compare(window.title, "Korvex")
        verify(window.minimumWidth >= 360 && window.minimumHeight >= 480)
        const gate = Find.named(window.contentItem, "authGate")
        verify(gate, "root gate present")
        tryVerify(() => Find.named(gate, "loginScreen") !== null, 5000, "sign-in screen while signed out")
        compare(Find.named(gate, "progressIndicator"), null)
    }
}
