/*
 * Lays out a small bar chart and writes it as one SVG path. bars() scales the counts to the
 * largest and returns one rectangle for each, or none when no count is positive or the area is
 * empty. svgPath() turns the rectangles into rounded outlines.
 */
#include "account/usage_bars.h"

#include <algorithm>

QList<QRectF> UsageBars::bars(const QList<qint64> &counts, double width, double height, bool rightToLeft)
{
    QList<QRectF> result;
    const qint64 largest = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    if (largest <= 0 || width <= 0 || height <= 0)
        return result;
    const double slot = width / double(counts.size());
    result.reserve(counts.size());
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const double share = std::max<qint64>(counts.at(i), 0) / double(largest);
        const double h = share * height;
        // A slot is 10% gap, 80% bar, 10% gap. Width 100 with 4 counts gives slots of 25: the bar
        // at index 1 starts at 27.5 or, mirrored, at 100 - 27.5 - 20 = 52.5.
        const double left = double(i) * slot + 0.1 * slot;
        const double barWidth = 0.8 * slot;
        const double x = rightToLeft ? width - left - barWidth : left;
        result.append(QRectF(x, height - h, barWidth, std::max(h, 1.0)));
    }
    return result;
}

QString UsageBars::svgPath(const QList<QRectF> &bars)
{
    QString path;
    const auto n = [](double v) { return QString::number(v, 'f', 2); };
    for (const QRectF &bar : bars) {
        // Half of each side caps the radius, so a bar 1 high gets at most 0.5 and its corners
        // cannot overlap.
        const double r = std::min({cornerRadius, bar.width() / 2, bar.height() / 2});
        // Drawn clockwise from the top edge; the final Z closes the bar, so the next outline can
        // follow without a separator.
        path += QStringLiteral("M%1 %2").arg(n(bar.left() + r), n(bar.top()));
        path += QStringLiteral("H%1").arg(n(bar.right() - r));
        path += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(n(r), n(bar.right()), n(bar.top() + r));
        path += QStringLiteral("V%1").arg(n(bar.bottom() - r));
        path += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(n(r), n(bar.right() - r), n(bar.bottom()));
        path += QStringLiteral("H%1").arg(n(bar.left() + r));
        path += QStringLiteral("A%1 %1 0 0 1 %2 %3").arg(n(r), n(bar.left()), n(bar.bottom() - r));
        path += QStringLiteral("V%1").arg(n(bar.top() + r));
        path += QStringLiteral("A%1 %1 0 0 1 %2 %3Z").arg(n(r), n(bar.left() + r), n(bar.top()));
    }
    return path;
}
