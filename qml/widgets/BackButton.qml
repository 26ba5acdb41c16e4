import QtQuick
import Korvex

// The back arrow of a screen pushed over the main screen: it takes the
// screen off the page stack. Absent when the screen is shown on its own.
IconButton {
    id: button

    // The pushed screen this button belongs to, and the stack holding it
    // (the screen's StackView.view; null when it is not on one).
    required property Item page
    required property var view

    objectName: "backButton"
    visible: view !== null
    iconName: "back"
    mirrorIcon: true
    iconColor: KorvexTheme.textOnSurface
    tip: qsTrId("back")
    onClicked: {
        if (view && view.currentItem === page)
            Navigation.back()
    }
}
