import QtQuick
import QtQuick.Controls
import Korvex

// Shown while the models the root gate needs are still loading.
Rectangle {
    objectName: "progressPage"
    color: KorvexTheme.background

    BusyIndicator {
        objectName: "progressIndicator"
        anchors.centerIn: parent
        running: true
        Accessible.name: qsTrId("loading")
    }
}
