pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Korvex
import Korvex.Account

// The period's traffic as bars, drawn as vector paths so that they stay
// sharp at any scale; right to left the first point stands at the right.
// Each bar is also a line of text for screen readers.
Item {
    id: chart
    objectName: "usageChart"
    required property UsageModel usage
    readonly property bool rightToLeft: LocaleProvider.rightToLeft
    readonly property string path: usage.points.length > 0 && width > 0
                                   ? usage.barPath(width, height, rightToLeft) : ""

    implicitHeight: 80
    Accessible.role: Accessible.Chart
    Accessible.name: qsTrId("statsSparklineTitle")

    Shape {
        anchors.fill: parent
        // Smooth corners where the scene graph can sample; the software
        // renderer draws shapes antialiased by itself.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        ShapePath {
            strokeWidth: -1
            fillColor: KorvexTheme.primary
            PathSvg { path: chart.path }
        }
    }

    // The figures, one per bar and in its place, for the accessibility bus.
    Repeater {
        model: chart.usage.pointTexts
        delegate: Item {
            required property int index
            required property string modelData
            readonly property real slot: chart.width / Math.max(1, chart.usage.pointTexts.length)
            objectName: "usageBar_" + index
            x: chart.rightToLeft ? chart.width - (index + 1) * slot : index * slot
            width: slot
            height: chart.height
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData
        }
    }
}
