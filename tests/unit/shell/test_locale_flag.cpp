#include "locale_flag.h"
#include "support/test_class.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage paint(const QString &code)
{
    QImage image(280, 196, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    LocaleFlag::paintFlag(&painter, code, image.width(), image.height());
    return image;
}

} // namespace

class TestLocaleFlag : public QObject
{
    Q_OBJECT

private slots:
    void paintsEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPointF>("at"); // fractions of width and height, away from edges
        QTest::addColumn<QColor>("colour");
        QTest::newRow("ru top white") << "ru" << QPointF(0.5, 0.15) << QColor("#ffffff");
        QTest::newRow("ru middle blue") << "ru" << QPointF(0.5, 0.5) << QColor("#0039a6");
        QTest::newRow("ru bottom red") << "ru" << QPointF(0.5, 0.85) << QColor("#d52b1e");
        QTest::newRow("fa top green") << "fa" << QPointF(0.5, 0.15) << QColor("#239f40");
        QTest::newRow("fa middle white") << "fa" << QPointF(0.2, 0.5) << QColor("#ffffff");
        QTest::newRow("fa bottom red") << "fa" << QPointF(0.5, 0.85) << QColor("#da0000");
        QTest::newRow("en cross centre") << "en" << QPointF(0.5, 0.5) << QColor("#c8102e");
        QTest::newRow("en field") << "en" << QPointF(0.25, 0.1) << QColor("#012169");
        QTest::newRow("en white cross edge") << "en" << QPointF(0.43, 0.1) << QColor("#ffffff");
        QTest::newRow("zh big star centre") << "zh" << QPointF(0.17, 0.25) << QColor("#ffde00");
        QTest::newRow("zh small star centre") << "zh" << QPointF(0.42, 0.22) << QColor("#ffde00");
        QTest::newRow("zh field") << "zh" << QPointF(0.8, 0.8) << QColor("#de2910");
        QTest::newRow("kk sun disc") << "kk" << QPointF(0.5, 0.45) << QColor("#fec50c");
        QTest::newRow("kk field between disc and rays") << "kk" << QPointF(0.5 + 0.17 * 0.7, 0.45) << QColor("#00afca");
        QTest::newRow("kk ray at 0 degrees") << "kk" << QPointF(0.5 + 0.16 * 0.7 * 1.45, 0.45) << QColor("#fec50c");
        QTest::newRow("badge field") << "de" << QPointF(0.05, 0.5) << QColor("#64748b");
    }
    void paintsEachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        const QImage image = paint(code);
        const QColor pixel = image.pixelColor(qRound(at.x() * image.width()), qRound(at.y() * image.height()));
        QCOMPARE(pixel.name(), colour.name());
    }

    void cornersAreRounded()
    {
        QCOMPARE(paint("ru").pixelColor(0, 0).alpha(), 0);
        QCOMPARE(paint("ru").pixelColor(140, 0).alpha(), 255);
    }

    void badgeLettersAreWhite()
    {
        // Some white text pixels in the middle of the badge, none in the plain field.
        const QImage image = paint("de");
        int white = 0;
        for (int x = 100; x < 180; ++x)
            for (int y = 60; y < 136; ++y)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white > 50);
    }
};

KORVEX_TEST_MAIN(TestLocaleFlag)
#include "test_locale_flag.moc"
