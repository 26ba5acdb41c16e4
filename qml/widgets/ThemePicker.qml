import QtQuick
import QtQuick.Controls
import Korvex

// The theme sheet: Auto, Light, Dark; choosing one sets it and closes.
BottomSheet {
    id: picker
    objectName: "themePicker"
    title: qsTrId("theme")

    Repeater {
        model: [
            { mode: "system", text: qsTrId("themeAuto"), selected: ThemeProvider.mode === "system" },
            { mode: "light", text: qsTrId("themeLight"), selected: ThemeProvider.mode === "light" },
            { mode: "dark", text: qsTrId("themeDark"), selected: ThemeProvider.mode === "dark" }
        ]
        onItemAdded: (index, item) => item.activated.connect(() => {
            ThemeProvider.setMode(item.modelData.mode)
            picker.close()
        })
        delegate: RadioRow {
            required property var modelData
            objectName: "themeOption_" + modelData.mode
            text: modelData.text
            selected: modelData.selected
        }
    }
}
