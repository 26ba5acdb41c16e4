import QtQuick
import QtQuick.Controls

// A vertical scrolling page that keeps the control with the keyboard focus in
// view: keyboard and screen-reader users move by focus, and a row they reach
// below the fold is scrolled to as a mouse user would scroll to it.
Flickable {
    id: flick

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function reveal(item) {
        let inside = item
        while (inside && inside !== flick.contentItem)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y - 16
        const bottom = top + item.height + 32
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height)
    }

    Connections {
        target: flick.Window.window
        function onActiveFocusItemChanged() { flick.reveal(flick.Window.activeFocusItem) }
    }
}
