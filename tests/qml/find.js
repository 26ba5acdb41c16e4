.pragma library

// The first object named `name` in the tree under `item`: its children and
// resources (timers and animations live there), and for controls their
// content item. Null when there is none.
function named(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    const kids = item.data !== undefined ? item.data : item.children
    if (kids) {
        for (let i = 0; i < kids.length; ++i) {
            const found = named(kids[i], name)
            if (found)
                return found
        }
    }
    if (item.contentItem && item.contentItem !== item)
        return named(item.contentItem, name)
    return null
}
