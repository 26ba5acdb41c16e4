import QtQuick
import QtQuick.Controls
import Korvex
import Korvex.Widgets

// "Lock when": the current policy, and a sheet to choose another.
SecurityTile {
    id: tile

    // By policy, in the order of the policies (immediate first).
    readonly property var labels: [qsTrId("lockPolicyImmediate"), qsTrId("lockPolicy1m"), qsTrId("lockPolicy5m"),
                                   qsTrId("lockPolicy15m"), qsTrId("lockPolicyStartup")]

    function choose(policy) {
        LockProvider.setPolicy(policy)
        sheet.close()
    }
    readonly property alias sheet: sheet
    readonly property alias options: options

    iconName: "timer"
    title: qsTrId("lockPolicy")
    trailing: labels[LockProvider.policy]
    onClicked: sheet.open()

    BottomSheet {
        id: sheet
        objectName: "lockPolicySheet"
        title: qsTrId("lockPolicy")

        Repeater {
            id: options
            model: tile.labels.map((label, policy) => ({ policy: policy, text: label,
                                                         selected: policy === LockProvider.policy }))
            onItemAdded: (index, item) => item.activated.connect(() => tile.choose(item.modelData.policy))
            RadioRow {
                required property var modelData
                objectName: "lockPolicyOption" + modelData.policy
                text: modelData.text
                selected: modelData.selected
            }
        }
    }
}
