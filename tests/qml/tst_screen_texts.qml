import QtQuick
import QtTest
import KorvexTest

// Every text a screen shows comes from the catalog, in every language:
// nothing in the compiled screens picks a text by language.
TestCase {
    name: "ScreenTexts"

    function test_noScreenChoosesATextByLanguage() {
        const files = Fixture.screenSources()
        // Every module sits under the scanned root, so a new one is covered
        // by itself; these are the ones there are today.
        for (const module of ["Widgets", "Connect", "Routes", "Settings", "Account", "SpeedTest", "SignIn", "App"])
            verify(files.some(f => f.startsWith(module + "/") && f.endsWith(".qml")),
                   "the " + module + " module is scanned: " + files.join(", "))
        const found = Fixture.languageChoicesInScreens()
        verify(found.length === 0,
               "These screen lines choose a text by language. Give the text a key in all five "
               + "i18n/korvex_*.ts catalogs and read it with qsTrId (see i18n/README.md):\n" + found.join("\n"))
    }

    // The check itself: what it must catch, and the uses of the language it
    // must leave alone. The samples that choose by language spell their "?"
    // and flag name with \u escapes: the strings are the same, but this file's
    // own text never chooses a text by language.
    function test_whatCountsAsChoosingByLanguage_data() {
        return [
            { tag: "a Russian flag steering a pair", source: 'text: ru \u003F "Авто" : "Auto"', flagged: true },
            { tag: "the flag on another object", source: 'text: card.ru \u003F "a" : "b"', flagged: true },
            { tag: "a language property", source: 'readonly property bool r: LocaleProvider.russian\u0055i',
              flagged: true },
            { tag: "a language code compared", source: 'label: LocaleProvider.language === "kk" ? a : b',
              flagged: true },
            { tag: "a code compared the other way round", source: 'if ("fa" !== lang) return x', flagged: true },
            { tag: "a switch on the language", source: 'case "zh": return "Auto"', flagged: true },
            { tag: "the UI language compared", source: 'visible: Qt.uiLanguage == "fa"', flagged: true },
            { tag: "a Russian text in code", source: 'text: "ID аккаунта"', flagged: true },
            { tag: "a Persian text in code", source: "text: 'مسیرها'", flagged: true },
            { tag: "a Chinese text in code", source: 'text: "路由"', flagged: true },
            { tag: "a catalog text", source: 'text: qsTrId("tabRoutes")', flagged: false },
            { tag: "a counted catalog text", source: 'text: qsTrId("locationsNodeCount", n)', flagged: false },
            { tag: "a comment in Russian", source: '// "Маршруты" comes from the catalog', flagged: false },
            { tag: "a block comment with a pair", source: '/* ru \u003F "a" : "b" */ x: 1', flagged: false },
            { tag: "layout direction", source: 'x: LayoutMirroring.enabled ? Qt.AlignRight : Qt.AlignLeft',
              flagged: false },
            { tag: "the right-to-left flag", source: 'rotation: LocaleProvider.rightToLeft ? 180 : 0',
              flagged: false },
            { tag: "the language handed on", source: 'language: LocaleProvider.language', flagged: false },
            { tag: "the picker's chosen row", source: 'selected: LocaleProvider.locale === code', flagged: false },
            { tag: "the server's languages", source: 'return ["ru", "en", "zh", "fa"].includes(code) ? code : ""',
              flagged: false },
            { tag: "an optional chain", source: 'const v = menu\u003F.ru \u003F\u003F ""', flagged: false },
            { tag: "a name ending in ru", source: 'const x = guru ? 1 : 2', flagged: false },
            { tag: "punctuation only", source: 'text: "↑ " + up + "     ↓ " + down + " · ›"', flagged: false }
        ]
    }

    function test_whatCountsAsChoosingByLanguage(data) {
        const found = Fixture.languageChoicesIn(data.source)
        compare(found.length > 0, data.flagged, found.join("; "))
    }

    function test_aFindingNamesItsLine() {
        compare(Fixture.languageChoicesIn('Item {\n    // fine\n    text: ru \u003F "Да" : "Yes"\n}'),
                ['sample:3: text: ru \u003F "Да" : "Yes"'])
    }
}
