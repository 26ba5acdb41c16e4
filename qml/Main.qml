import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvex

ApplicationWindow {
    id: root
    title: "Korvex"
    width: 1000
    height: 680
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    color: KorvexTheme.background
    Material.theme: Material.Dark
    Material.accent: KorvexTheme.primary

    AuthGate {
        anchors.fill: parent
    }
}
