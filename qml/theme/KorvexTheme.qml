pragma Singleton
import QtQuick
import Korvex

// The colour roles and component measures of the two themes. Screens read
// roles by meaning (primary for on/connected/selected, error for failures,
// textOnSurfaceVariant for secondary text) and never spell colours themselves.
//
// The effective theme comes from ThemeProvider; a change blends every role
// from one theme to the other over themeChangeMs.
QtObject {
    id: theme

    // True while the dark theme is in effect.
    readonly property bool dark: ThemeProvider.dark

    // Off until the singleton is complete, so start-up does not fade.
    property bool animated: false
    Component.onCompleted: animated = true

    readonly property int themeChangeMs: 200

    // 1 for the dark theme, 0 for the light one, in between while blending.
    property real _darkness: dark ? 1 : 0
    Behavior on _darkness {
        enabled: theme.animated
        NumberAnimation { duration: theme.themeChangeMs; easing.type: Easing.InOutQuad }
    }

    function _mix(light, dark) {
        const t = _darkness
        if (t <= 0)
            return light
        if (t >= 1)
            return dark
        light = Qt.tint(light, "transparent")
        dark = Qt.tint(dark, "transparent")
        return Qt.rgba(light.r + (dark.r - light.r) * t, light.g + (dark.g - light.g) * t,
                       light.b + (dark.b - light.b) * t, light.a + (dark.a - light.a) * t)
    }

    function withAlpha(c, alpha) {
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    // ---- colour roles (light, dark) ----
    // The "on" roles (text and icons over a colour) are named textOn...: a
    // QML property called onPrimary would be read as a handler of primary.
    readonly property color primary: _mix("#00E676", "#00E676")
    readonly property color textOnPrimary: _mix("#FFFFFF", "#12121F")
    readonly property color secondary: _mix("#FF8F00", "#FFC107")
    readonly property color textOnSecondary: _mix("#FFFFFF", "#12121F")
    readonly property color tertiary: _mix("#448AFF", "#448AFF")
    readonly property color textOnTertiary: _mix("#FFFFFF", "#FFFFFF")
    readonly property color error: _mix("#D32F2F", "#FF5252")
    readonly property color textOnError: _mix("#FFFFFF", "#FFFFFF")
    readonly property color surface: _mix("#FFFFFF", "#1A1A2E")
    readonly property color textOnSurface: _mix("#1A1A2E", "#E8E8EB")
    readonly property color textOnSurfaceVariant: _mix("#555568", "#8E8E9E")
    readonly property color primaryContainer: _mix("#1A00E676", "#0D2818")
    readonly property color textOnPrimaryContainer: _mix("#00C853", "#69F0AE")
    readonly property color secondaryContainer: _mix("#1FFFC107", "#26FF8F00")
    readonly property color textOnSecondaryContainer: _mix("#FF8F00", "#FFE082")
    readonly property color outline: _mix("#8E8E9E", "#3A3A50")
    readonly property color outlineVariant: _mix("#CCCCD0", "#2A2A3E")
    readonly property color shadow: _mix("#1F000000", "#FF000000")
    readonly property color inverseSurface: _mix("#1A1A2E", "#F5F5F7")
    readonly property color textOnInverseSurface: _mix("#E8E8EB", "#1A1A2E")
    readonly property color surfaceTint: _mix("#00C853", "#00E676")
    // Page background: also the title area and the navigation bar.
    readonly property color background: _mix("#F5F5F7", "#12121F")
    readonly property color cardBackground: _mix("#FFFFFF", "#222236")
    readonly property color fieldFill: _mix("#F5F5F7", "#222236")
    readonly property color snackBackground: _mix("#1A1A2E", "#2A2A3E")
    readonly property color snackText: _mix("#FFFFFF", "#E8E8EB")

    // Roles the screens need beyond the table, derived from it.
    readonly property color errorContainer: _mix("#1AD32F2F", "#26FF5252")
    readonly property color textOnErrorContainer: _mix("#B71C1C", "#FFB4AB")
    readonly property color tertiaryContainer: _mix("#1F448AFF", "#26448AFF")
    readonly property color textOnTertiaryContainer: _mix("#2962FF", "#82B1FF")
    readonly property color surfaceContainerHighest: _mix("#E8E8EB", "#2A2A3E")
    // The warning amber of the status strip and the kill-switch banner, the
    // same in both themes.
    readonly property color amber: "#FFC107"
    // A time running out (a subscription ending, a quota nearly used up):
    // deeper than the amber so that text in it reads on a light card.
    readonly property color orange: _mix("#EF6C00", "#FFA726")
    // Selected navigation and segment backgrounds: primary at 12 %.
    readonly property color selectedTint: withAlpha(primary, 0.12)

    // ---- typography ----
    readonly property string fontFamily: "Inter"
    readonly property int titleSize: 20
    readonly property int titleWeight: Font.Bold
    readonly property real titleLetterSpacing: -0.3
    readonly property int bodySize: 14
    readonly property int smallSize: 12

    // ---- shapes ----
    readonly property int cardRadius: 14
    readonly property int buttonRadius: 12
    readonly property int fieldRadius: 12
    readonly property int snackRadius: 12
    readonly property int fabRadius: 16
}
