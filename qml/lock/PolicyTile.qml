import QtQuick
import QtQuick.Controls
import Korvex
import Korvex.Widgets

// "Lock when": the current policy, and a sheet to choose another.
SecurityTile {
    id: tile

    readonly property var labels: [qsTrId("lockPolicyImmediate"), qsTrId("lockPolicy1m"), qsTrId("lockPolicy5m"),
                                   qsTrId("lockPolicy15m"), qsTrId("lockPolicyStartup")]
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
            model: [LockPolicy.Immediate, LockPolicy.After1m, LockPolicy.After5m, LockPolicy.After15m,
                    LockPolicy.OnStartupOnly]
            RadioRow {
                required property int modelData
                objectName: "lockPolicyOption" + modelData
                text: tile.labels[modelData]
                selected: LockProvider.policy === modelData
                onActivated: {
                    LockProvider.setPolicy(modelData)
                    sheet.close()
                }
            }
        }
    }
}
