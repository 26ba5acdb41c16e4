import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvex

ApplicationWindow {
    id: root
    title: "Korvex"
    width: 1000
    height: 720
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    color: KorvexTheme.background
    font.family: KorvexTheme.fontFamily
    Material.theme: KorvexTheme.dark ? Material.Dark : Material.Light
    Material.accent: KorvexTheme.primary
    Material.primary: KorvexTheme.primary
    Material.background: KorvexTheme.background
    Material.foreground: KorvexTheme.textOnSurface

    // Persian mirrors the whole window: anchors, rows and lists flip.
    LayoutMirroring.enabled: LocaleProvider.rightToLeft
    LayoutMirroring.childrenInherit: true

    AuthGate {
        anchors.fill: parent
    }
}
