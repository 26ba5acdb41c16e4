#include "locale_flag.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void stripes(QPainter *p, qreal w, qreal h, const QColor &top, const QColor &middle, const QColor &bottom)
{
    const qreal third = h / 3;
    p->fillRect(QRectF(0, 0, w, third), top);
    p->fillRect(QRectF(0, third, w, third), middle);
    p->fillRect(QRectF(0, 2 * third, w, h - 2 * third), bottom);
}

void line(QPainter *p, QPointF a, QPointF b, const QColor &colour, qreal width)
{
    p->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p->drawLine(a, b);
}

void unionJack(QPainter *p, qreal w, qreal h)
{
    const QColor red(0xC8, 0x10, 0x2E);
    p->fillRect(QRectF(0, 0, w, h), QColor(0x01, 0x21, 0x69));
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

// Five outer points of radius r, the first straight up, alternating with
// five inner points of radius 0.382 r halfway between them.
QPolygonF star(QPointF centre, qreal r)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? r : 0.382 * r;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return points;
}

void chineseFlag(QPainter *p, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), QColor(0xDE, 0x29, 0x10));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xFF, 0xDE, 0x00));
    p->drawPolygon(star({0.17 * w, 0.25 * h}, 0.18 * h));
    for (const QPointF &at : {QPointF(0.35, 0.1), QPointF(0.42, 0.22), QPointF(0.42, 0.4), QPointF(0.35, 0.52)})
        p->drawPolygon(star({at.x() * w, at.y() * h}, 0.06 * h));
}

void kazakhFlag(QPainter *p, qreal w, qreal h)
{
    const QColor sun(0xFE, 0xC5, 0x0C);
    const qreal r = 0.16 * h;
    const QPointF centre(0.5 * w, 0.45 * h);
    p->fillRect(QRectF(0, 0, w, h), QColor(0x00, 0xAF, 0xCA));
    p->setPen(Qt::NoPen);
    p->setBrush(sun);
    p->drawEllipse(centre, r, r);
    for (int i = 0; i < 16; ++i) {
        const qreal angle = qDegreesToRadians(22.5 * i);
        const QPointF direction(qCos(angle), qSin(angle));
        line(p, centre + 1.2 * r * direction, centre + 1.7 * r * direction, sun, 0.03 * h);
    }
}

void badge(QPainter *p, const QString &code, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), QColor(0x64, 0x74, 0x8B));
    const QString letters = code.isEmpty() ? QStringLiteral("?") : code.left(2).toUpper();
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(qMax(1, qRound(0.5 * h)));
    font.setWeight(QFont::DemiBold);
    p->setFont(font);
    p->setPen(Qt::white);
    p->drawText(QRectF(0, 0, w, h), Qt::AlignCenter, letters);
}

} // namespace

LocaleFlag::LocaleFlag(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitSize(defaultWidth, defaultHeight);
    setAntialiasing(true);
}

void LocaleFlag::setCode(const QString &code)
{
    if (code == _code)
        return;
    _code = code;
    emit codeChanged();
    update();
}

void LocaleFlag::paint(QPainter *painter)
{
    paintFlag(painter, _code, width(), height());
}

void LocaleFlag::paintFlag(QPainter *painter, const QString &code, qreal w, qreal h)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal radius = cornerRadius * w / defaultWidth;
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
    painter->setClipPath(clip);
    if (code == QLatin1String("ru"))
        stripes(painter, w, h, Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E));
    else if (code == QLatin1String("fa"))
        stripes(painter, w, h, QColor(0x23, 0x9F, 0x40), Qt::white, QColor(0xDA, 0x00, 0x00));
    else if (code == QLatin1String("en"))
        unionJack(painter, w, h);
    else if (code == QLatin1String("zh"))
        chineseFlag(painter, w, h);
    else if (code == QLatin1String("kk"))
        kazakhFlag(painter, w, h);
    else
        badge(painter, code, w, h);
    painter->restore();
}
