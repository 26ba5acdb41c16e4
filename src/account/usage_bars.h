#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// The daily-traffic chart's geometry: one bar per point in a chart of
// width × height, each in its own slot with a tenth of the slot free on
// either side, as tall as its share of the largest point and never thinner
// than one unit. Right to left, the first point stands at the right.
class UsageBars
{
public:
    static constexpr double cornerRadius = 2;

    // Empty when no point is above zero.
    static QList<QRectF> bars(const QList<qint64> &counts, double width, double height,
                              bool rightToLeft = false);
    // The same bars as one SVG path of rounded rectangles.
    static QString svgPath(const QList<QRectF> &bars);
};
