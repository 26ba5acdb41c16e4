pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The devices that have connected through the tunnel, in the server's
// order; one can be removed (it frees a place under the device limit) once
// the user confirms.
AreaPage {
    id: screen
    objectName: "devicesScreen"
    title: qsTrId("myDevices")

    readonly property alias devices: devices
    readonly property alias removeDialog: confirm

    loading: devices.loading
    showsState: !devices.loading && (devices.failed || list.count === 0)
    onRefresh: devices.reload()

    DeviceListModel {
        id: devices
        account: AccountProvider
        onMessage: text => screen.messages.show(text)
    }

    Component.onCompleted: devices.reload()

    function askRemove(deviceId, name) {
        confirm.deviceId = deviceId
        confirm.text = qsTrId("deviceRevokeBody").arg(name)
        confirm.open()
    }

    KorvexDialog {
        id: confirm
        objectName: "deviceRemoveDialog"
        property string deviceId
        parent: Overlay.overlay
        title: qsTrId("deviceRevokeTitle")
        confirmText: qsTrId("deviceRevokeConfirm")
        destructive: true
        onConfirmed: if (screen) devices.remove(deviceId)
    }

    Repeater {
        id: list
        model: devices
        delegate: RecordCard {
            required property string deviceId
            required property string name
            required property string lastSeen
            Layout.fillWidth: true
            objectName: "device_" + deviceId
            iconName: "devices"
            title: name
            line1: lastSeen
            actionIcon: "delete"
            actionTip: qsTrId("deviceRevokeConfirm")
            onAction: screen.askRemove(deviceId, name)
        }
    }

    stateContent: AreaState {
        objectName: "devicesState"
        iconName: devices.failed ? "error" : "devices"
        iconColor: devices.failed ? KorvexTheme.error : KorvexTheme.textOnSurfaceVariant
        text: devices.failed ? devices.errorText : qsTrId("deviceNone")
    }
}
