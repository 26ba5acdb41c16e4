.pragma library

// The first item named `name` in the tree under `item` (its children and,
// for controls, their content item), or null.
function named(item, name) {
    if (!item)
        return null
    if (item.objectName === name)
        return item
    const kids = item.children
    for (let i = 0; i < kids.length; ++i) {
        const found = named(kids[i], name)
        if (found)
            return found
    }
    if (item.contentItem && item.contentItem !== item)
        return named(item.contentItem, name)
    return null
}
