import QtQuick

// Opens a screen over the whole window and hands its result back:
// open(url, properties) gives a promise of what the screen's closed(result)
// said, or undefined when the cover went away first. One screen at a time;
// the screen goes when it closes. Screens are named by address, not held as
// inline components, so their QML (and what it imports, such as the camera)
// is compiled when one is first opened rather than with the page.
Item {
    id: cover
    objectName: "screenCover"
    parent: Window.contentItem
    anchors.fill: parent
    z: 900
    visible: shown !== null

    property Item shown: null
    property var _resolve: null

    function open(url, properties) {
        _finish(undefined)
        return new Promise(resolve => {
            const component = Qt.createComponent(url)
            if (component.status === Component.Error)
                console.warn(component.errorString())
            const screen = component.createObject(cover, properties || {})
            if (!screen) {
                resolve(undefined)
                return
            }
            cover._resolve = resolve
            screen.anchors.fill = cover
            screen.closed.connect(result => cover._finish(result))
            cover.shown = screen
            screen.forceActiveFocus()
        })
    }

    function _finish(result) {
        const resolve = _resolve
        const screen = shown
        _resolve = null
        shown = null
        if (screen) {
            // Hidden and taken out first, as a Loader does: an item that
            // leaves the scene while it is being destroyed has the
            // accessibility layer read a half-destroyed object.
            screen.visible = false
            screen.parent = null
            screen.destroy()
        }
        if (resolve)
            resolve(result)
    }

    Component.onDestruction: _finish(undefined)
}
