/*
 * Draws the shapes that flags are composed of, straight onto the caller's painter and in its
 * coordinates. Sizes are mostly fractions of the box, so a picture scales with it. The helpers set
 * the pen and brush they need without restoring the old ones, so callers set their own before
 * drawing, or save the painter around the whole picture.
 */
#include "flag_shapes.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace FlagShapes {

namespace {

// The sum is used as a divisor, so the weights must not add up to zero.
qreal totalWeight(const QList<Band> &bands)
{
    qreal total = 0;
    for (const Band &band : bands)
        total += band.weight;
    return total;
}

} // namespace

void horizontalBands(QPainter *p, qreal w, qreal h, const QList<Band> &bands)
{
    const qreal unit = h / totalWeight(bands);
    qreal y = 0;
    for (const Band &band : bands) {
        p->fillRect(QRectF(0, y, w, band.weight * unit), band.colour);
        // Each band starts where the last one ended. Weights 2, 1, 2 at a height of 18 give a unit
        // of 3.6 and bands of 7.2, 3.6 and 7.2.
        y += band.weight * unit;
    }
}

void verticalBands(QPainter *p, qreal w, qreal h, const QList<Band> &bands)
{
    const qreal unit = w / totalWeight(bands);
    qreal x = 0;
    for (const Band &band : bands) {
        p->fillRect(QRectF(x, 0, band.weight * unit, h), band.colour);
        x += band.weight * unit;
    }
}

void nordicCross(QPainter *p, qreal w, qreal h, const QColor &field, const QColor &cross,
                 const QColor &inner)
{
    p->fillRect(QRectF(0, 0, w, h), field);
    // Both arms take their thickness from the height, so they match: 4.32 units at 26 by 18, with
    // the upright centred at 9.75.
    const qreal arm = 0.24 * h;
    const qreal centreX = 0.375 * w;
    p->fillRect(QRectF(centreX - arm / 2, 0, arm, h), cross);
    p->fillRect(QRectF(0, (h - arm) / 2, w, arm), cross);
    if (!inner.isValid())
        return;
    const qreal narrow = arm / 2;
    p->fillRect(QRectF(centreX - narrow / 2, 0, narrow, h), inner);
    p->fillRect(QRectF(0, (h - narrow) / 2, w, narrow), inner);
}

void line(QPainter *p, QPointF a, QPointF b, const QColor &colour, qreal width)
{
    p->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p->drawLine(a, b);
    p->setPen(Qt::NoPen);
}

void disc(QPainter *p, QPointF centre, qreal r, const QColor &colour)
{
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawEllipse(centre, r, r);
}

QPolygonF star(QPointF centre, qreal r)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Outer and inner points alternate every 36 degrees; 0.382 is the ratio at which the edges
        // of a five-pointed star line up.
        const qreal radius = i % 2 == 0 ? r : 0.382 * r;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return points;
}

void fillStar(QPainter *p, QPointF centre, qreal r, const QColor &colour)
{
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPolygon(star(centre, r));
}

void crescent(QPainter *p, QPointF centre, qreal r, const QColor &colour, const QColor &field)
{
    disc(p, centre, r, colour);
    // The second disc spans -0.5 r to 1.1 r around the centre, leaving a crescent 0.5 r thick at
    // its widest.
    disc(p, centre + QPointF(0.3 * r, 0), 0.8 * r, field);
}

void unionJack(QPainter *p, qreal w, qreal h)
{
    const QColor red(0xC8, 0x10, 0x2E);
    p->fillRect(QRectF(0, 0, w, h), QColor(0x01, 0x21, 0x69));
    // White goes first and the narrower red over it, leaving a white edge of 0.05 h on each side.
    for (const QColor &colour : {QColor(Qt::white), red}) {
        const qreal width = colour == red ? 0.1 * h : 0.2 * h;
        line(p, {0, 0}, {w, h}, colour, width);
        line(p, {w, 0}, {0, h}, colour, width);
    }
    p->fillRect(QRectF(0.42 * w, 0, 0.16 * w, h), Qt::white);
    p->fillRect(QRectF(0, 0.37 * h, w, 0.26 * h), Qt::white);
    p->fillRect(QRectF(0.45 * w, 0, 0.10 * w, h), red);
    p->fillRect(QRectF(0, 0.42 * h, w, 0.16 * h), red);
}

void badge(QPainter *p, const QString &code, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), QColor(0x64, 0x74, 0x8B));
    const QString letters = code.isEmpty() ? QStringLiteral("?") : code.left(2).toUpper();
    QFont font(QStringLiteral("Inter"));
    // QFont needs a pixel size above zero, hence the minimum for very small boxes.
    font.setPixelSize(qMax(1, qRound(0.5 * h)));
    font.setWeight(QFont::DemiBold);
    p->setFont(font);
    p->setPen(Qt::white);
    p->drawText(QRectF(0, 0, w, h), Qt::AlignCenter, letters);
}

} // namespace FlagShapes
