import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The Routes page: a segmented control over the view it selects. Switching
// segments discards the previous view with all of its state. At 720 and
// wider the control sits under the title, below that at the page's foot.
Item {
    id: screen
    objectName: "routesScreen"

    property int initialSegment: 0
    // 0 Locations, 1 Policies, 2 Network.
    property int _segment: initialSegment

    readonly property bool wide: width >= 720
    readonly property var segments: [
        { value: 0, label: qsTrId("routesLocations") },
        { value: 1, label: qsTrId("routesPolicies") },
        { value: 2, label: qsTrId("routesNetwork") }
    ]

    function segmentIndex(value) {
        return segments.findIndex(s => s.value === value)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 48
        anchors.bottomMargin: 16
        spacing: 16

        PageTitle {
            Layout.fillWidth: true
            text: qsTrId("routesTitle")
            font.pixelSize: 24
        }

        SegmentedButtons {
            id: topSegments
            objectName: "routesSegments"
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            visible: screen.wide
            options: screen.segments.map(s => s.label)
            currentIndex: screen.segmentIndex(screen._segment)
            onActivated: index => screen._segment = screen.segments[index].value
        }

        Loader {
            id: segmentView
            objectName: "segmentView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: screen._segment === 0
            visible: active
            sourceComponent: LocationsView {}
        }

        Loader {
            objectName: "policiesViewSlot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: screen._segment === 1
            visible: active
            sourceComponent: PoliciesView {}
        }

        Loader {
            objectName: "networkViewSlot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: screen._segment === 2
            visible: active
            sourceComponent: NetworkView {}
        }

        SegmentedButtons {
            objectName: "routesSegmentsBottom"
            Layout.fillWidth: true
            visible: !screen.wide
            options: screen.segments.map(s => s.label)
            currentIndex: screen.segmentIndex(screen._segment)
            onActivated: index => screen._segment = screen.segments[index].value
        }
    }
}
