#include "util/country_names.h"

#include <QtTest>

class TestCountryNames : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lower case from the server") << "de" << "Германия";
        QTest::newRow("upper case") << "DE" << "Германия";
        QTest::newRow("mixed case") << "Gb" << "Великобритания";
        QTest::newRow("two words") << "kr" << "Южная Корея";
        QTest::newRow("abbreviation") << "ae" << "ОАЭ";
        QTest::newRow("last entry") << "az" << "Азербайджан";
        QTest::newRow("not in the table") << "xx" << "XX";
        QTest::newRow("a real country outside the table") << "cn" << "CN";
        QTest::newRow("empty") << "" << "";
    }
    void displayName()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(countryDisplayName(code), expected);
    }

    void everyTableCodeHasAName()
    {
        const QStringList codes = QStringLiteral(
            "DE NL FR GB IE SE NO FI DK PL CZ AT CH ES PT IT BE LU EE LV LT RO BG HU SK SI HR RS MD UA "
            "GR US CA MX JP KR SG HK TW TH VN ID PH MY IN AU NZ AE SA TR IL EG IR BR AR CL CO ZA RU BY "
            "KZ AM GE AZ").split(u' ');
        QCOMPARE(codes.size(), 64);
        for (const QString &code : codes)
            QVERIFY2(countryDisplayName(code) != code, qPrintable(code));
    }
};

QTEST_APPLESS_MAIN(TestCountryNames)
#include "test_country_names.moc"
