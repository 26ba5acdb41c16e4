/*
 * Checks the lookup that turns a country code and a language into a display name. One test
 * compares chosen codes with exact names and pins the fallbacks; the other walks the whole list of
 * codes in all five languages and looks only for gaps, stray spaces and repeated names. A wrong
 * but unique name is therefore caught only if its code is among the chosen ones.
 */
#include "support/test_class.h"
#include "util/country_names.h"

#include <QtTest>

class TestCountryNames : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        // A few codes in each of the five languages.
        const struct
        {
            // The codes are written in lower, upper and mixed case on purpose, as the lookup must
            // ignore case.
            const char *code;
            const char *en, *ru, *zh, *fa, *kk;
        } rows[] = {
            {"de", "Germany", "Германия", "德国", "آلمان", "Германия"},
            {"US", "USA", "США", "美国", "آمریکا", "АҚШ"},
            {"Gb", "United Kingdom", "Великобритания", "英国", "بریتانیا", "Ұлыбритания"},
            {"kr", "South Korea", "Южная Корея", "韩国", "کرهٔ جنوبی", "Оңтүстік Корея"},
            {"ae", "UAE", "ОАЭ", "阿联酋", "امارات", "БАӘ"},
            {"hk", "Hong Kong", "Гонконг", "香港", "هنگ‌کنگ", "Гонконг"},
            {"kz", "Kazakhstan", "Казахстан", "哈萨克斯坦", "قزاقستان", "Қазақстан"},
            {"az", "Azerbaijan", "Азербайджан", "阿塞拜疆", "جمهوری آذربایجان", "Әзірбайжан"},
        };
        // Each entry becomes five rows, one per language, named after both, such as "de en", so a
        // failure shows which name is wrong.
        for (const auto &row : rows) {
            const std::pair<const char *, const char *> names[] = {
                {"en", row.en}, {"ru", row.ru}, {"zh", row.zh}, {"fa", row.fa}, {"kk", row.kk}};
            for (const auto &[language, name] : names)
                QTest::addRow("%s %s", row.code, language) << row.code << language << QString::fromUtf8(name);
        }

        QTest::newRow("empty language reads English") << "de" << "" << "Germany";
        QTest::newRow("unsupported language reads English") << "de" << "de" << "Germany";
        // A code without a name comes back in capitals, whatever the language: "xx" gives "XX".
        QTest::newRow("not in the table") << "xx" << "ru" << "XX";
        QTest::newRow("a real country outside the table") << "cn" << "zh" << "CN";
        QTest::newRow("outside the table, right to left") << "cn" << "fa" << "CN";
        QTest::newRow("empty code") << "" << "kk" << "";
    }
    void displayName()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(countryDisplayName(code, language), expected);
    }

    void everyTableCodeHasANameInEveryLanguage()
    {
        const QStringList codes = QStringLiteral(
            "DE NL FR GB IE SE NO FI DK PL CZ AT CH ES PT IT BE LU EE LV LT RO BG HU SK SI HR RS MD UA "
            "GR US CA MX JP KR SG HK TW TH VN ID PH MY IN AU NZ AE SA TR IL EG IR BR AR CL CO ZA RU BY "
            "KZ AM GE AZ").split(u' ');
        // Guards the list itself, so that a code lost or added in an edit is noticed.
        QCOMPARE(codes.size(), 64);
        // The set starts empty for each language, because two languages may share a name:
        // "Германия" is both the Russian and the Kazakh one.
        for (const char *language : {"en", "ru", "zh", "fa", "kk"}) {
            // Each code names its own country: no row copied from a neighbour.
            QSet<QString> names;
            for (const QString &code : codes) {
                const QString name = countryDisplayName(code, QString::fromLatin1(language));
                const QString where = code + u' ' + QLatin1String(language);
                // A name equal to its code is the fallback for a missing entry, so it counts as a
                // gap.
                QVERIFY2(!name.isEmpty() && name != code, qPrintable(where));
                QVERIFY2(name == name.trimmed(), qPrintable(where));
                names.insert(name);
            }
            // A set keeps equal names once: two countries sharing a name would leave 63 entries
            // for 64 codes.
            QVERIFY2(names.size() == codes.size(), language);
        }
    }
};

KORVEX_TEST_APPLESS_MAIN(TestCountryNames)
#include "test_country_names.moc"
