#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>

class QPainter;

// The drawing pieces that flags are made of, in a w by h box.
namespace FlagShapes {

struct Band
{
    QColor colour;
    qreal weight = 1;
};

// Equal (or weighted) stripes from top to bottom, or from the hoist.
void horizontalBands(QPainter *p, qreal w, qreal h, const QList<Band> &bands);
void verticalBands(QPainter *p, qreal w, qreal h, const QList<Band> &bands);
// An off-centre cross reaching the edges, optionally with a narrower one inside.
void nordicCross(QPainter *p, qreal w, qreal h, const QColor &field, const QColor &cross,
                 const QColor &inner = QColor());
void line(QPainter *p, QPointF a, QPointF b, const QColor &colour, qreal width);
void disc(QPainter *p, QPointF centre, qreal r, const QColor &colour);
// Five outer points of radius r, the first straight up.
QPolygonF star(QPointF centre, qreal r);
void fillStar(QPainter *p, QPointF centre, qreal r, const QColor &colour);
// A crescent opening towards the fly: a disc with an offset disc cut out.
void crescent(QPainter *p, QPointF centre, qreal r, const QColor &colour, const QColor &field);
void unionJack(QPainter *p, qreal w, qreal h);
// The neutral stand-in for a code without a flag: its letters on slate.
void badge(QPainter *p, const QString &code, qreal w, qreal h);

} // namespace FlagShapes
