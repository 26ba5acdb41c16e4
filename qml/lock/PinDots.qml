import QtQuick
import Korvex

// Six outlined dots, the first `count` filled; the row steps aside while
// `shaking` and comes back when it ends. The digits themselves never show.
Item {
    id: dots
    property int count: 0
    property bool shaking: false

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 14
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("lockEnterPin")

    component Dot: Rectangle {
        property bool filled: false
        width: 14
        height: 14
        radius: 7
        border.width: 1.5
        border.color: filled ? KorvexTheme.primary : KorvexTheme.outline
        color: filled ? KorvexTheme.primary : "transparent"
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    Row {
        id: row
        spacing: 16
        x: 8 + (dots.shaking ? 8 : 0)
        Behavior on x { NumberAnimation { duration: 100 } }

        Dot { filled: dots.count > 0 }
        Dot { filled: dots.count > 1 }
        Dot { filled: dots.count > 2 }
        Dot { filled: dots.count > 3 }
        Dot { filled: dots.count > 4 }
        Dot { filled: dots.count > 5 }
    }
}
