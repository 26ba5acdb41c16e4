import QtQuick
import Korvex

// The keypad: 1 to 9, then the fingerprint key (an empty space without
// biometric unlock), 0 and backspace.
Grid {
    id: pad
    property bool biometric: false
    signal digit(string value)
    signal backspace()
    signal fingerprint()

    // A keypad reads 1 2 3 from the left in every language, as on a phone.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    columns: 3
    rowSpacing: 14
    columnSpacing: 22

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
        onItemAdded: (index, item) => item.clicked.connect(() => pad.digit(item.text))
        PinKey {
            required property string modelData
            objectName: "pinKey" + modelData
            text: modelData
        }
    }
    Item {
        width: 72
        height: 72
        PinKey {
            objectName: "pinKeyFingerprint"
            anchors.fill: parent
            visible: pad.biometric
            iconName: "fingerprint"
            text: qsTrId("lockBiometric")
            onClicked: pad.fingerprint()
        }
    }
    PinKey {
        objectName: "pinKey0"
        text: "0"
        onClicked: pad.digit("0")
    }
    PinKey {
        objectName: "pinKeyBackspace"
        iconName: "backspace"
        text: qsTrId("lockPinBackspace")
        onClicked: pad.backspace()
    }
}
