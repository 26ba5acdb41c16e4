import QtQuick
import QtQuick.Controls
import Korvex

// A switch: thumb primary when on, muted otherwise; track primary at 30 %
// when on, outline variant otherwise.
Switch {
    id: control
    Accessible.name: text
    // Qt 6.4's accessible Toggle skips toggled(): act as a click does.
    Accessible.onToggleAction: { control.toggle(); control.toggled() }
    Accessible.onPressAction: { control.toggle(); control.toggled() }

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? KorvexTheme.withAlpha(KorvexTheme.primary, 0.3) : KorvexTheme.outlineVariant
        opacity: control.enabled ? 1 : 0.4
        border.width: control.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary

        Rectangle {
            width: 18
            height: 18
            radius: 9
            y: 3
            x: control.checked !== control.mirrored ? parent.width - width - 3 : 3
            color: control.checked ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: Text {
        text: control.text
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        color: KorvexTheme.textOnSurface
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.mirrored ? 0 : control.indicator.width + control.spacing
        elide: Text.ElideRight
    }
}
