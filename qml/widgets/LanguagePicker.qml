import QtQuick
import QtQuick.Controls
import Korvex

// The language sheet: "System" with a globe, then the five languages with
// their painted flags. "System" is marked while no language was chosen,
// whatever the system language is.
BottomSheet {
    id: picker
    objectName: "languagePicker"
    title: qsTrId("language")

    Repeater {
        model: {
            const rows = []
            const codes = [""]
            for (let i = 0; i < LocaleProvider.supportedLocales.length; ++i)
                codes.push(LocaleProvider.supportedLocales[i])
            for (const code of codes)
                rows.push({ code: code, text: LocaleProvider.displayName(code), selected: LocaleProvider.locale === code })
            return rows
        }
        onItemAdded: (index, item) => item.activated.connect(() => {
            LocaleProvider.setLocale(item.modelData.code)
            picker.close()
        })
        delegate: RadioRow {
            required property var modelData
            objectName: "languageOption_" + (modelData.code || "system")
            text: modelData.text
            selected: modelData.selected
            flagCode: modelData.code
            globe: modelData.code === ""
        }
    }
}
