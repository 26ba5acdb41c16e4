import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// The Settings destination until the full settings screen exists: the
// appearance choices.
Item {
    id: page
    objectName: "settingsPage"

    function themeName(mode) {
        return mode === "light" ? qsTrId("themeLight") : mode === "dark" ? qsTrId("themeDark") : qsTrId("themeAuto")
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        anchors.topMargin: 56
        spacing: 12

        PageTitle {
            Layout.fillWidth: true
            text: qsTrId("settingsTitle")
        }

        Label {
            text: qsTrId("appearance")
            color: KorvexTheme.onSurfaceVariant
            font.pixelSize: KorvexTheme.smallSize
            font.weight: Font.DemiBold
        }

        KorvexCard {
            Layout.fillWidth: true
            padding: 0

            ColumnLayout {
                width: parent.width
                spacing: 0

                SettingsRow {
                    objectName: "themeRow"
                    title: qsTrId("theme")
                    value: page.themeName(ThemeProvider.mode)
                    onClicked: themePicker.open()
                }
                ThinDivider { Layout.fillWidth: true }
                SettingsRow {
                    objectName: "languageRow"
                    title: qsTrId("language")
                    value: LocaleProvider.currentDisplayName
                    onClicked: languagePicker.open()
                }
            }
        }
    }

    ThemePicker { id: themePicker }
    LanguagePicker { id: languagePicker }
}
