import QtQuick
import QtTest

TestCase {
    name: "MainWindow"
    when: windowShown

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

    function test_rootWindowShowsProgressWhileLoading() {
        const component = Qt.createComponent("qrc:/qt/qml/Korvex/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = createTemporaryObject(component, null)
        verify(window)
        compare(window.title, "Korvex")
        verify(window.minimumWidth >= 360 && window.minimumHeight >= 480)
        const indicator = findChildNamed(window, "progressIndicator")
        verify(indicator, "progress indicator present")
        verify(indicator.running)
        compare(indicator.Accessible.name, "Loading")
    }
}
