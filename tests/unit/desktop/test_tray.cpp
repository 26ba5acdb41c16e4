#include "desktop/tray_icon_engine.h"
#include "desktop/tray_look.h"
#include "support/test_class.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

class TestTray : public QObject
{
    Q_OBJECT

private slots:
    // Each tunnel state has its look; a tunnel going down is still in transit.
    void lookOfEveryState_data();
    void lookOfEveryState();
    // Each look is drawn at the size asked, at any pixel ratio: sharp, never
    // blank, and told apart from the others by colour.
    void drawsEverySizeAndRatio_data();
    void drawsEverySizeAndRatio();
    void looksDifferFromEachOther();
};

void TestTray::lookOfEveryState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("look");
    QTest::newRow("disconnected") << int(TunnelState::Disconnected) << int(TrayLook::Disconnected);
    QTest::newRow("connecting") << int(TunnelState::Connecting) << int(TrayLook::Connecting);
    QTest::newRow("connected") << int(TunnelState::Connected) << int(TrayLook::Connected);
    QTest::newRow("disconnecting") << int(TunnelState::Disconnecting) << int(TrayLook::Connecting);
    QTest::newRow("error") << int(TunnelState::Error) << int(TrayLook::Error);
}

void TestTray::lookOfEveryState()
{
    QFETCH(int, state);
    QFETCH(int, look);
    QCOMPARE(int(TrayLook::of(TunnelState::Value(state))), look);
}

void TestTray::drawsEverySizeAndRatio_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("ratio");
    for (int side : {16, 22, 24, 32, 48, 64})
        for (qreal ratio : {1.0, 1.5, 2.0})
            QTest::addRow("%d px at %.1fx", side, ratio) << side << ratio;
}

void TestTray::drawsEverySizeAndRatio()
{
    QFETCH(int, side);
    QFETCH(qreal, ratio);
    for (auto look : {TrayLook::Disconnected, TrayLook::Connecting, TrayLook::Connected, TrayLook::Error}) {
        const QIcon icon = TrayIconEngine::icon(look);
        const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
        const QSize device = QSize(side, side) * ratio;
        QCOMPARE(pixmap.size(), device);
        const QImage image = pixmap.toImage();
        // The shield fills the middle; the corners stay clear for the panel.
        QVERIFY(qAlpha(image.pixel(device.width() / 2, device.height() / 3)) > 200);
        QCOMPARE(qAlpha(image.pixel(0, device.height() - 1)), 0);
    }
}

void TestTray::looksDifferFromEachOther()
{
    QList<QRgb> seen;
    for (auto look : {TrayLook::Disconnected, TrayLook::Connecting, TrayLook::Connected, TrayLook::Error}) {
        // Left of the middle, above the mark: the shield's own colour.
        const QImage image = TrayIconEngine::icon(look).pixmap(QSize(48, 48)).toImage();
        const QRgb colour = image.pixel(20, 14);
        QVERIFY2(!seen.contains(colour), qPrintable(QStringLiteral("look %1 repeats a colour").arg(int(look))));
        seen << colour;
    }
}

KORVEX_TEST_MAIN(TestTray)
#include "test_tray.moc"
