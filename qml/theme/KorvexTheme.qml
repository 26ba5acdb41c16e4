pragma Singleton
import QtQuick

// Colour roles of the interface. Only the dark roles the loading page needs
// exist so far; the light theme and the theme choice join them later.
QtObject {
    readonly property color background: "#12121F"
    readonly property color primary: "#00E676"
}
