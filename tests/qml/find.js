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

// Every item named `name` under `item`, in tree order.
function all(item, name, found) {
    found = found || []
    if (!item)
        return found
    if (item.objectName === name)
        found.push(item)
    const kids = item.children
    for (let i = 0; i < kids.length; ++i)
        all(kids[i], name, found)
    if (item.contentItem && item.contentItem !== item && kids.indexOf(item.contentItem) < 0)
        all(item.contentItem, name, found)
    return found
}

// The visible ones among them.
function shown(item, name) {
    return all(item, name).filter(i => i.visible)
}
