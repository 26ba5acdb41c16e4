/*
 * Draws the tray icon as vector shapes in a 24-unit box and scales that box to the size requested.
 * The pixmap calls all end in paint(), which lays down the coloured shield and then the white
 * mark, so the look given at construction settles the whole picture.
 */
#include "desktop/tray_icon_engine.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The sizes the tray protocols ask for most; any other is drawn as well.
const QList<QSize> commonSizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};

QColor fillOf(TrayLook::Value look)
{
    switch (look) {
    case TrayLook::Disconnected:
        return QColor(0x8a, 0x93, 0x9e);
    case TrayLook::Connecting:
        return QColor(0xf2, 0xa9, 0x00);
    case TrayLook::Connected:
        return QColor(0x1e, 0xa8, 0x5a);
    // Error leaves the switch for the red below, which also catches a value outside the enum.
    case TrayLook::Error:
        break;
    }
    return QColor(0xd9, 0x3a, 0x2f);
}

// The shield in a 24-unit box, the mark's home in its middle.
QPainterPath shield()
{
    QPainterPath path;
    // The outline spans 3 to 21 across and 1.5 to 22.5 down, leaving room inside the box for the
    // rim's stroke.
    path.moveTo(12, 1.5);
    path.lineTo(21, 5);
    path.cubicTo(21, 12.5, 17.5, 19.5, 12, 22.5);
    path.cubicTo(6.5, 19.5, 3, 12.5, 3, 5);
    path.closeSubpath();
    return path;
}

void drawMark(QPainter &p, TrayLook::Value look)
{
    QPen pen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (look) {
    case TrayLook::Disconnected:
        // A bar: off.
        p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
        break;
    case TrayLook::Connecting:
        // Three dots: under way.
        p.setPen(Qt::NoPen);
        // Without a pen the dots keep their radius of 1.5; the 2.4-wide stroke would add 1.2 all
        // round.
        p.setBrush(Qt::white);
        for (qreal x : {8.0, 12.0, 16.0})
            p.drawEllipse(QPointF(x, 11.5), 1.5, 1.5);
        break;
    case TrayLook::Connected:
        // A tick.
        p.drawPolyline(QPolygonF({QPointF(8, 11.8), QPointF(11, 14.8), QPointF(16.2, 8.6)}));
        break;
    case TrayLook::Error:
        // An exclamation mark.
        p.drawLine(QPointF(12, 7), QPointF(12, 12.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 16.3), 1.4, 1.4);
        break;
    }
}

} // namespace

TrayIconEngine::TrayIconEngine(TrayLook::Value look)
    : _look(look)
{
}

QIcon TrayIconEngine::icon(TrayLook::Value look)
{
    // QIcon takes ownership of the engine.
    return QIcon(new TrayIconEngine(look));
}

void TrayIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    const qreal side = qMin(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Centres the square in the rectangle: 48 by 22 gives a side of 22, a shift of 13 to the right
    // and a scale of 22/24.
    painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->scale(side / 24.0, side / 24.0);
    if (mode == QIcon::Disabled)
        painter->setOpacity(0.5);
    // A thin dark rim keeps the shield apart from light and dark panels alike.
    painter->setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    painter->setBrush(fillOf(_look));
    painter->drawPath(shield());
    drawMark(*painter, _look);
    painter->restore();
}

QPixmap TrayIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// The toolkit asks in device pixels: `size` is already scaled.
QPixmap TrayIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    QPixmap pixmap(size);
    // A new QPixmap holds undefined pixels, so it must be cleared before the shield is drawn.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed again and returned.
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    // Set only after painting: with a ratio of 2 in place, a 32-pixel pixmap would be 16 units
    // wide to the painter, and the 32-unit drawing would be cut off.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QList<QSize> TrayIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return commonSizes;
}

QIconEngine *TrayIconEngine::clone() const
{
    return new TrayIconEngine(_look);
}

QString TrayIconEngine::key() const
{
    return QStringLiteral("korvex-tray");
}
