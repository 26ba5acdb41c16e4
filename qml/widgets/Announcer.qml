import QtQuick
import Korvex

// Tells screen readers a change that happens away from the focus ("Connected",
// an error): an alert that shows itself anew for every non-empty text, which
// the accessibility bus reports as an alert becoming visible. Draws nothing.
Item {
    id: announcer

    property string text

    width: 0
    height: 0
    visible: false

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    onTextChanged: {
        visible = false
        visible = text.length > 0
    }
}
