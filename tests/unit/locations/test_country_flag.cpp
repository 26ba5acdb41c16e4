/*
 * Tests CountryFlag by painting flags off screen and looking at single pixels. paint() draws one
 * flag into a transparent 260 x 180 image; the table-driven test compares the colour at one point
 * of it, and the corner test checks transparency. A further test asks hasFlag() about a list of
 * country codes without painting.
 */
#include "country_flag.h"
#include "support/test_class.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage paint(const QString &code)
{
    QImage image(260, 180, QImage::Format_ARGB32_Premultiplied);
    // Pixels the flag leaves out keep alpha 0, which is how cornersAreRounded() recognises a cut
    // corner.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CountryFlag::paintFlag(&painter, code, image.width(), image.height(), 30);
    return image;
}

} // namespace

class TestCountryFlag : public QObject
{
    Q_OBJECT

private slots:
    void paintsTheFlag_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPointF>("at"); // fractions of width and height, away from edges
        QTest::addColumn<QColor>("colour");
        // "DE" here and "de" in the next row show that the case of the code makes no difference.
        QTest::newRow("de top black") << "DE" << QPointF(0.5, 0.15) << QColor("#000000");
        QTest::newRow("de bottom gold") << "de" << QPointF(0.5, 0.85) << QColor("#ffce00");
        QTest::newRow("fr hoist blue") << "fr" << QPointF(0.15, 0.5) << QColor("#0055a4");
        QTest::newRow("fr fly red") << "fr" << QPointF(0.85, 0.5) << QColor("#ef4135");
        QTest::newRow("se cross yellow") << "se" << QPointF(0.375, 0.2) << QColor("#fecc00");
        QTest::newRow("se field blue") << "se" << QPointF(0.8, 0.2) << QColor("#006aa7");
        QTest::newRow("jp disc red") << "jp" << QPointF(0.5, 0.5) << QColor("#bc002d");
        QTest::newRow("jp field white") << "jp" << QPointF(0.15, 0.2) << QColor("#ffffff");
        QTest::newRow("us canton blue") << "us" << QPointF(0.2, 0.2) << QColor("#3c3b6e");
        QTest::newRow("us bottom stripe red") << "us" << QPointF(0.7, 0.97) << QColor("#b22234");
        QTest::newRow("ch cross white") << "ch" << QPointF(0.5, 0.5) << QColor("#ffffff");
        QTest::newRow("ua top blue") << "ua" << QPointF(0.5, 0.25) << QColor("#0057b7");
        QTest::newRow("gb centre red") << "gb" << QPointF(0.5, 0.5) << QColor("#c8102e");
        QTest::newRow("unknown code gets the badge") << "xx" << QPointF(0.05, 0.5) << QColor("#64748b");
    }
    void paintsTheFlag()
    {
        QFETCH(QString, code);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        const QImage image = paint(code);
        // Scaling by size - 1 keeps a fraction of 1.0 inside the image. For (0.5, 0.15), 0.5 * 259
        // = 129.5 rounds to x 130 and 0.15 * 179 = 26.85 to y 27.
        const QColor pixel = image.pixelColor(qRound(at.x() * (image.width() - 1)), qRound(at.y() * (image.height() - 1)));
        // name() gives #rrggbb, so alpha plays no part in this comparison.
        QCOMPARE(pixel.name(), colour.name());
    }

    // Every country the locations view names has a flag of its own.
    void everyNamedCountryHasAFlag()
    {
        const QStringList codes = QStringLiteral(
            "DE NL FR GB IE SE NO FI DK PL CZ AT CH ES PT IT BE LU EE LV LT RO BG HU SK SI HR RS MD UA "
            "GR US CA MX JP KR SG HK TW TH VN ID PH MY IN AU NZ AE SA TR IL EG IR BR AR CL CO ZA RU BY "
            "KZ AM GE AZ").split(u' ');
        for (const QString &code : codes)
            QVERIFY2(CountryFlag::hasFlag(code), qPrintable(code));
        QVERIFY(!CountryFlag::hasFlag(QStringLiteral("XX")));
    }

    void cornersAreRounded()
    {
        const QImage image = paint(QStringLiteral("de"));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // Half way along the top edge, well clear of both corners, the flag reaches the border and
        // is opaque.
        QCOMPARE(image.pixelColor(130, 0).alpha(), 255);
    }
};

KORVEX_TEST_MAIN(TestCountryFlag)
#include "test_country_flag.moc"
