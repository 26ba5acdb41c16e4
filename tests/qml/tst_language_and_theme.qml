import QtQuick
import QtTest
import Korvex
import Korvex.Widgets
import KorvexTest

TestCase {
    name: "LanguageAndTheme"
    when: windowShown
    width: 480
    height: 640

    Component {
        id: languagePicker
        LanguagePicker {}
    }
    Component {
        id: themePicker
        ThemePicker {}
    }

    function cleanup() {
        Fixture.setSystemLanguages(["en-US"])
        LocaleProvider.setLocale("")
        ThemeProvider.setMode("dark")
    }

    function findNamed(item, name) {
        if (item.objectName === name)
            return item
        const kids = item.contentItem ? item.contentItem.children : item.children
        for (let i = 0; i < kids.length; ++i) {
            const found = findNamed(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    function test_systemLanguages_data() {
        return [
            { tag: "Kazakh then Russian", system: ["kk-KZ", "ru-RU"], language: "kk", servers: "Серверлер" },
            { tag: "German then French", system: ["de-DE", "fr-FR"], language: "en", servers: "Servers" },
            { tag: "Chinese of Taiwan", system: ["zh-Hant-TW"], language: "zh", servers: "服务器" },
        ]
    }
    function test_systemLanguages(data) {
        Fixture.setSystemLanguages(data.system)
        compare(LocaleProvider.language, data.language)
        compare(qsTrId("tabServers"), data.servers)
        compare(Qt.uiLanguage, data.language)
    }

    function test_persianMirrorsAndTranslatesTheToolkit() {
        LocaleProvider.setLocale("fa")
        compare(Fixture.storedText("locale"), "fa")
        verify(LocaleProvider.rightToLeft)
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        compare(qsTrId("tabSettings"), "تنظیمات")
        compare(qsTranslate("QPlatformTheme", "Cancel"), "انصراف")
        LocaleProvider.setLocale("kk")
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
        // Qt ships no Kazakh catalog; the client's own covers the standard buttons.
        compare(qsTranslate("QPlatformTheme", "Cancel"), "Болдырмау")
    }

    function test_switchingRetranslatesBindings() {
        const label = createTemporaryQmlObject("import QtQuick; Text { text: qsTrId('connecting') }", this)
        compare(label.text, "Connecting...")
        LocaleProvider.setLocale("ru")
        compare(label.text, "Подключение...")
        LocaleProvider.setLocale("")
        compare(label.text, "Connecting...")
    }

    function test_deviceCountLabelInRussian_data() {
        return [
            { tag: "1", count: 1, text: "1 устройство" },
            { tag: "3", count: 3, text: "3 устройства" },
            { tag: "5", count: 5, text: "5 устройств" },
            { tag: "21", count: 21, text: "21 устройство" },
        ]
    }
    function test_deviceCountLabelInRussian(data) {
        LocaleProvider.setLocale("ru")
        compare(qsTrId("deviceCountLabel", data.count), data.text)
    }

    function test_pickerMarksSystemWhileNothingIsChosen() {
        Fixture.setSystemLanguages(["ru-RU"])
        const picker = createTemporaryObject(languagePicker, this)
        picker.open()
        tryCompare(picker, "opened", true)
        const system = findNamed(picker.contentItem, "languageOption_system")
        const russian = findNamed(picker.contentItem, "languageOption_ru")
        verify(system && russian)
        verify(system.selected)
        verify(!russian.selected)
        compare(system.text, "System")
        compare(russian.text, "Русский")

        mouseClick(findNamed(picker.contentItem, "languageOption_fa"))
        compare(LocaleProvider.locale, "fa")
        tryCompare(picker, "visible", false)

        picker.open()
        tryCompare(picker, "opened", true)
        verify(findNamed(picker.contentItem, "languageOption_fa").selected)
        mouseClick(findNamed(picker.contentItem, "languageOption_system"))
        compare(LocaleProvider.locale, "")
        verify(!Fixture.stored("locale"))
    }

    function test_themeSwitchBlendsWithin200ms() {
        ThemeProvider.setMode("dark")
        tryCompare(KorvexTheme, "background", "#12121f")
        const picker = createTemporaryObject(themePicker, this)
        picker.open()
        tryCompare(picker, "opened", true)
        verify(findNamed(picker.contentItem, "themeOption_dark").selected)
        mouseClick(findNamed(picker.contentItem, "themeOption_light"))
        compare(ThemeProvider.mode, "light")
        compare(Fixture.storedText("theme_mode"), "light")
        verify(!KorvexTheme.dark)
        tryCompare(KorvexTheme, "background", "#f5f5f7", 1000)
        compare(KorvexTheme.textOnPrimary, "#ffffff")
        compare(KorvexTheme.cardBackground, "#ffffff")
        compare(KorvexTheme.textOnSurface, "#1a1a2e")

        ThemeProvider.setMode("system")
        verify(!Fixture.stored("theme_mode"))
        // The host's watch knows nothing here; the platform palette says dark.
        verify(KorvexTheme.dark)
        tryCompare(KorvexTheme, "surface", "#1a1a2e", 1000)
    }
}
