/*
 * Paints a country's flag from vector shapes by looking its code up in a table of painter
 * functions. Factories such as across(), down() and with() return closures that draw in a w by h
 * box at the origin, while flags needing more steps have a function of their own. painters()
 * builds the table on first use, and hasFlag() and paintFlag() both read it with the code
 * upper-cased. An item's paint() goes through paintFlag(), which runs the painter it finds, or
 * else the badge, inside _clipped(). That last step rounds the corners and restores the painter,
 * so a flag may leave its pen and brush changed.
 */
#include "country_flag.h"

#include "flag_shapes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

using namespace FlagShapes;

namespace {

using Painter = std::function<void(QPainter *, qreal, qreal)>;

// The table copies these colours while it is built, so painters() must not run before this file's
// globals are initialised.
const QColor white(Qt::white);
const QColor black(Qt::black);

// The closure outlives this call, so it holds its own copy of the list; a reference would dangle.
// Weights are relative: 1, 2, 1 gives a quarter, a half and a quarter of the height.
Painter across(QList<Band> bands)
{
    return [bands](QPainter *p, qreal w, qreal h) { horizontalBands(p, w, h, bands); };
}

// Bands run from the left edge. Weights 2 and 3 put the seam at 2/5 of the width, which is why the
// disc in "PT" is centred on 0.4 w.
Painter down(QList<Band> bands)
{
    return [bands](QPainter *p, qreal w, qreal h) { verticalBands(p, w, h, bands); };
}

// The default inner colour is an invalid QColor, which nordicCross() takes to mean a plain cross
// with nothing inside.
Painter nordic(QColor field, QColor cross, QColor inner = QColor())
{
    return [=](QPainter *p, qreal w, qreal h) { nordicCross(p, w, h, field, cross, inner); };
}

// A base painter with something drawn over it.
Painter with(Painter base, Painter over)
{
    // The order matters, as the second painter covers the first. Calls nest from the inside out:
    // with(with(a, b), c) draws a, then b, then c.
    return [=](QPainter *p, qreal w, qreal h) {
        base(p, w, h);
        over(p, w, h);
    };
}

// The radius is a fraction of the height, not the width, so the shape stays a circle in any box.
// The default 0.3 gives 5.4 units at a height of 18.
Painter centreDisc(QColor colour, qreal r = 0.3)
{
    return [=](QPainter *p, qreal w, qreal h) { disc(p, {w / 2, h / 2}, r * h, colour); };
}

// The base is the whole left edge and depth is a fraction of the width: 0.5 puts the tip at the
// centre of the flag.
Painter hoistTriangle(QColor colour, qreal depth)
{
    return [=](QPainter *p, qreal w, qreal h) {
        // drawPolygon() strokes with the current pen, so without this an earlier pen would outline
        // the triangle.
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        p->drawPolygon(QPolygonF{{0, 0}, {depth * w, h / 2}, {0, h}});
    };
}

// The two fractions have different bases: cw is of the width, ch of the height. A ch of 1 turns
// the corner block into a full-height bar, as "AE" uses it.
Painter canton(QColor colour, qreal cw, qreal ch)
{
    return [=](QPainter *p, qreal w, qreal h) { p->fillRect(QRectF(0, 0, cw * w, ch * h), colour); };
}

// An odd count ends on the first colour and an even one on the second: 13 stripes start and end
// alike, 14 do not.
Painter stripes(int count, QColor first, QColor second)
{
    QList<Band> bands;
    for (int i = 0; i < count; ++i)
        bands.append({i % 2 == 0 ? first : second});
    return across(bands);
}

// A small shield or seal standing for a detailed coat of arms.
Painter shield(QPointF at, qreal size, QColor fill, QColor edge)
{
    // The centre is given in fractions of the box, but the size is a fraction of the height alone,
    // so the outline stays square. For "ES" at 26 by 18, the side is 5.4 and the top left corner
    // lies at 5.62, 6.3.
    return [=](QPainter *p, qreal w, qreal h) {
        const QRectF box(at.x() * w - size * h / 2, at.y() * h - size * h / 2, size * h, size * h);
        QPainterPath path;
        path.moveTo(box.topLeft());
        path.lineTo(box.topRight());
        // The sides run straight down to half height. Two curves, each pulled towards a bottom
        // corner, then meet at the bottom centre, and closing the path draws the upper left side.
        path.lineTo(box.right(), box.center().y());
        path.quadTo(box.right(), box.bottom(), box.center().x(), box.bottom());
        path.quadTo(box.left(), box.bottom(), box.left(), box.center().y());
        path.closeSubpath();
        // The pen is centred on the outline, so half of its width, 0.02 h, falls outside the box.
        p->setPen(QPen(edge, 0.04 * h));
        p->setBrush(fill);
        p->drawPath(path);
        // Clears the edge pen so that a shape drawn afterwards is not outlined with it.
        p->setPen(Qt::NoPen);
    };
}

// The position scales with each side of the box and the radius with the height, which keeps the
// star regular.
Painter star(QPointF at, qreal r, QColor colour)
{
    return [=](QPainter *p, qreal w, qreal h) { fillStar(p, {at.x() * w, at.y() * h}, r * h, colour); };
}

// The field colour has to match what is already behind the crescent, because the crescent is cut
// by painting a disc of that colour over it. That disc must also stay within the matching area:
// for "SG" the emblem spans 0.09 h to 0.41 h, inside the upper band.
Painter moonAndStar(QPointF at, qreal r, QColor colour, QColor field)
{
    return [=](QPainter *p, qreal w, qreal h) {
        const QPointF centre(at.x() * w, at.y() * h);
        crescent(p, centre, r * h, colour, field);
        // The star comes last, since the cut-out disc reaches 1.1 r to the right of the centre and
        // would cover it. With r * h at 4.5, the star's centre lies 3.825 units to the right.
        fillStar(p, centre + QPointF(0.85 * r * h, 0), 0.4 * r * h, colour);
    };
}

void unitedStates(QPainter *p, qreal w, qreal h)
{
    stripes(13, QColor(0xB2, 0x22, 0x34), white)(p, w, h);
    // The blue block ends exactly on the lower edge of the seventh stripe, about 9.69 units down
    // at a height of 18.
    p->fillRect(QRectF(0, 0, 0.4 * w, 7 * h / 13), QColor(0x3C, 0x3B, 0x6E));
    // Twenty dots stand in for the stars. Odd rows shift by 0.0375 w, half the column step, so the
    // last centre is at 0.3875 w and 0.43 h, still within the block of 0.4 w by 7/13 h.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            disc(p, {(0.05 + 0.075 * col + (row % 2) * 0.0375) * w, (0.07 + 0.12 * row) * h}, 0.025 * h, white);
}

void southKorea(QPainter *p, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), white);
    const QPointF centre(w / 2, h / 2);
    const qreal r = 0.25 * h;
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xCD, 0x2E, 0x3A));
    // Pie angles are in sixteenths of a degree and run counter-clockwise from three o'clock, so 0
    // to 180 * 16 is the upper half. The second pie starts at 180 degrees and fills the lower half
    // of the same circle.
    p->drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    p->setBrush(QColor(0x00, 0x47, 0xA0));
    p->drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    // Each corner group is reduced to one thick bar, 0.12 w long and 0.12 h high, centred on the
    // given point.
    for (const QPointF &corner : {QPointF(0.2, 0.22), QPointF(0.8, 0.22), QPointF(0.2, 0.78), QPointF(0.8, 0.78)})
        line(p, {corner.x() * w - 0.06 * w, corner.y() * h}, {corner.x() * w + 0.06 * w, corner.y() * h}, black,
             0.12 * h);
}

void greece(QPainter *p, qreal w, qreal h)
{
    const QColor blue(0x0D, 0x5E, 0xAF);
    stripes(9, blue, white)(p, w, h);
    // The square is five stripes high and the cross arms are a fifth of it, which is one stripe.
    // At a height of 18, stripes are 2 units, the square is 10, and the horizontal arm lies over
    // the third stripe, from 4 to 6.
    const qreal side = 5 * h / 9;
    p->fillRect(QRectF(0, 0, side, side), blue);
    p->fillRect(QRectF(0.4 * side, 0, 0.2 * side, side), white);
    p->fillRect(QRectF(0, 0.4 * side, side, 0.2 * side), white);
}

void switzerland(QPainter *p, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), QColor(0xDA, 0x29, 0x1C));
    // Both measures come from the height, so the two arms match in a box that is not square: 3.24
    // thick and 10.8 long at a height of 18.
    const qreal arm = 0.18 * h;
    const qreal reach = 0.6 * h;
    p->fillRect(QRectF((w - arm) / 2, (h - reach) / 2, arm, reach), white);
    p->fillRect(QRectF((w - reach) / 2, (h - arm) / 2, reach, arm), white);
}

void canada(QPainter *p, qreal w, qreal h)
{
    const QColor red(0xD8, 0x06, 0x21);
    // Weights 1, 2, 1 make each red bar a quarter of the width and the white middle a half.
    down({{red}, {white, 2}, {red}})(p, w, h);
    // The leaf, reduced to a pointed star on a short stem.
    fillStar(p, {w / 2, 0.47 * h}, 0.27 * h, red);
    // The stem starts at 0.55 h, above the star's lower notch at about 0.573 h, so the two overlap
    // and no gap shows between them.
    p->fillRect(QRectF(0.49 * w, 0.55 * h, 0.02 * w, 0.22 * h), red);
}

void brazil(QPainter *p, qreal w, qreal h)
{
    p->fillRect(QRectF(0, 0, w, h), QColor(0x00, 0x9C, 0x3B));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xFF, 0xDF, 0x00));
    // The rhombus keeps 0.08 w free at the sides and 0.1 h at the top and bottom. The disc goes on
    // afterwards, as the rhombus would hide it.
    p->drawPolygon(QPolygonF{{0.08 * w, h / 2}, {w / 2, 0.1 * h}, {0.92 * w, h / 2}, {w / 2, 0.9 * h}});
    disc(p, {w / 2, h / 2}, 0.22 * h, QColor(0x00, 0x27, 0x76));
}

void israel(QPainter *p, qreal w, qreal h)
{
    const QColor blue(0x00, 0x38, 0xB8);
    p->fillRect(QRectF(0, 0, w, h), white);
    // The stripes cover 0.1 h to 0.25 h and 0.75 h to 0.9 h, mirror images about the middle.
    p->fillRect(QRectF(0, 0.1 * h, w, 0.15 * h), blue);
    p->fillRect(QRectF(0, 0.75 * h, w, 0.15 * h), blue);
    const QPointF c(w / 2, h / 2);
    // With this radius the triangle points lie at 0.3 h and 0.7 h, clear of both stripes.
    const qreal r = 0.2 * h;
    p->setPen(QPen(blue, 0.05 * h));
    p->setBrush(Qt::NoBrush);
    // Two unfilled triangles make the star. The y axis points down, so a start at -90 degrees
    // points up and one at 90 points down.
    for (qreal turn : {-90.0, 90.0}) {
        QPolygonF triangle;
        for (int i = 0; i < 3; ++i) {
            const qreal angle = qDegreesToRadians(turn + 120.0 * i);
            triangle << c + QPointF(r * qCos(angle), r * qSin(angle));
        }
        p->drawPolygon(triangle);
    }
    p->setPen(Qt::NoPen);
}

void southAfrica(QPainter *p, qreal w, qreal h)
{
    across({{QColor(0xE0, 0x3C, 0x31)}, {QColor(0x00, 0x23, 0x95)}})(p, w, h);
    // The sideways Y is stroked twice along the same path, first wide in white, then narrower in
    // green. The difference leaves a white rim of 0.07 h on each side, so the order must not
    // change.
    p->setPen(QPen(white, 0.34 * h, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The two arms start left of the box, so their flat ends fall outside the clip that _clipped()
    // sets.
    p->drawPolyline(QPolygonF{{-0.1 * w, -0.05 * h}, {0.4 * w, h / 2}, {-0.1 * w, 1.05 * h}});
    p->drawLine(QPointF(0.4 * w, h / 2), QPointF(w, h / 2));
    p->setPen(QPen(QColor(0x00, 0x77, 0x49), 0.2 * h, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p->drawPolyline(QPolygonF{{-0.1 * w, -0.05 * h}, {0.4 * w, h / 2}, {-0.1 * w, 1.05 * h}});
    p->drawLine(QPointF(0.4 * w, h / 2), QPointF(w, h / 2));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xFF, 0xB6, 0x12));
    // The black triangle is painted over this larger one, which stays visible only as a rim along
    // the two slanted sides.
    p->drawPolygon(QPolygonF{{0, 0.2 * h}, {0.25 * w, h / 2}, {0, 0.8 * h}});
    p->setBrush(black);
    p->drawPolygon(QPolygonF{{0, 0.27 * h}, {0.2 * w, h / 2}, {0, 0.73 * h}});
}

void georgia(QPainter *p, qreal w, qreal h)
{
    const QColor red(0xFF, 0x00, 0x00);
    p->fillRect(QRectF(0, 0, w, h), white);
    // The arms are measured from different sides but come out nearly equal at 26 by 18: 3.12 units
    // wide and 3.24 high.
    p->fillRect(QRectF(0.44 * w, 0, 0.12 * w, h), red);
    p->fillRect(QRectF(0, 0.41 * h, w, 0.18 * h), red);
    for (const QPointF &at : {QPointF(0.22, 0.2), QPointF(0.78, 0.2), QPointF(0.22, 0.8), QPointF(0.78, 0.8)}) {
        // Each small cross is two bars centred on the same point. At 26 by 18 they are 1.04 by 3.6
        // and 3.12 by 1.08, so width and height fractions differ to keep the arms alike.
        p->fillRect(QRectF(at.x() * w - 0.02 * w, at.y() * h - 0.1 * h, 0.04 * w, 0.2 * h), red);
        p->fillRect(QRectF(at.x() * w - 0.06 * w, at.y() * h - 0.03 * h, 0.12 * w, 0.06 * h), red);
    }
}

// Shared by "AU" and "NZ", which differ in the field colour and in the colour of the four stars on
// the right. The larger star under the canton is white for both.
void oceaniaEnsign(QPainter *p, qreal w, qreal h, const QColor &field, const QColor &stars)
{
    p->fillRect(QRectF(0, 0, w, h), field);
    p->save();
    // The diagonals of unionJack() are thick lines ending at its corners and would spill out of
    // the canton. Intersecting keeps the rounded corners already set by _clipped(), which
    // replacing the clip would lose. The restore() below lifts the limit before the stars are
    // drawn.
    p->setClipRect(QRectF(0, 0, w / 2, h / 2), Qt::IntersectClip);
    unionJack(p, w / 2, h / 2);
    p->restore();
    for (const QPointF &at : {QPointF(0.75, 0.25), QPointF(0.62, 0.5), QPointF(0.86, 0.45), QPointF(0.75, 0.8)})
        fillStar(p, {at.x() * w, at.y() * h}, 0.08 * h, stars);
    fillStar(p, {0.25 * w, 0.75 * h}, 0.12 * h, white);
}

// The table is a function-local static, so it is filled once, on the first call, and the returned
// reference stays valid afterwards. Keys must be upper case, because the lookups convert the code
// before searching. A country gets a flag of its own simply by having an entry here.
const QHash<QString, Painter> &painters()
{
    static const QHash<QString, Painter> table = [] {
        QHash<QString, Painter> t;
        t["DE"] = across({{black}, {QColor(0xDD, 0x00, 0x00)}, {QColor(0xFF, 0xCE, 0x00)}});
        t["NL"] = across({{QColor(0xAE, 0x1C, 0x28)}, {white}, {QColor(0x21, 0x46, 0x8B)}});
        t["FR"] = down({{QColor(0x00, 0x55, 0xA4)}, {white}, {QColor(0xEF, 0x41, 0x35)}});
        // A plain function with the same three parameters can be stored directly, without a
        // factory.
        t["GB"] = unionJack;
        t["IE"] = down({{QColor(0x16, 0x9B, 0x62)}, {white}, {QColor(0xFF, 0x88, 0x3E)}});
        t["SE"] = nordic(QColor(0x00, 0x6A, 0xA7), QColor(0xFE, 0xCC, 0x00));
        // The third colour adds the narrow cross inside the white one; the other nordic() entries
        // leave it out.
        t["NO"] = nordic(QColor(0xBA, 0x0C, 0x2F), white, QColor(0x00, 0x20, 0x5B));
        t["FI"] = nordic(white, QColor(0x00, 0x2F, 0x6C));
        t["DK"] = nordic(QColor(0xC8, 0x10, 0x2E), white);
        t["PL"] = across({{white}, {QColor(0xDC, 0x14, 0x3C)}});
        t["CZ"] = with(across({{white}, {QColor(0xD7, 0x14, 0x1A)}}), hoistTriangle(QColor(0x11, 0x45, 0x7E), 0.5));
        t["AT"] = across({{QColor(0xED, 0x29, 0x39)}, {white}, {QColor(0xED, 0x29, 0x39)}});
        t["CH"] = switzerland;
        t["ES"] = with(across({{QColor(0xAA, 0x15, 0x1B)}, {QColor(0xF1, 0xBF, 0x00), 2}, {QColor(0xAA, 0x15, 0x1B)}}),
                       shield({0.32, 0.5}, 0.3, QColor(0xAA, 0x15, 0x1B), QColor(0xAD, 0x8B, 0x00)));
        t["PT"] = with(down({{QColor(0x00, 0x66, 0x00), 2}, {QColor(0xFF, 0x00, 0x00), 3}}),
                       [](QPainter *p, qreal w, qreal h) { disc(p, {0.4 * w, h / 2}, 0.2 * h, QColor(0xFF, 0xE9, 0x00)); });
        t["IT"] = down({{QColor(0x00, 0x92, 0x46)}, {white}, {QColor(0xCE, 0x2B, 0x37)}});
        t["BE"] = down({{black}, {QColor(0xFD, 0xDA, 0x24)}, {QColor(0xEF, 0x33, 0x40)}});
        t["LU"] = across({{QColor(0xEF, 0x33, 0x40)}, {white}, {QColor(0x00, 0xA3, 0xE0)}});
        t["EE"] = across({{QColor(0x00, 0x72, 0xCE)}, {black}, {white}});
        // Weights 2, 1, 2 make the white band a fifth of the height.
        t["LV"] = across({{QColor(0x9E, 0x30, 0x39), 2}, {white}, {QColor(0x9E, 0x30, 0x39), 2}});
        t["LT"] = across({{QColor(0xFD, 0xB9, 0x13)}, {QColor(0x00, 0x6A, 0x44)}, {QColor(0xC1, 0x27, 0x2D)}});
        t["RO"] = down({{QColor(0x00, 0x2B, 0x7F)}, {QColor(0xFC, 0xD1, 0x16)}, {QColor(0xCE, 0x11, 0x26)}});
        t["BG"] = across({{white}, {QColor(0x00, 0x96, 0x6E)}, {QColor(0xD6, 0x26, 0x12)}});
        t["HU"] = across({{QColor(0xCE, 0x29, 0x39)}, {white}, {QColor(0x47, 0x70, 0x50)}});
        t["SK"] = with(across({{white}, {QColor(0x0B, 0x4E, 0xA2)}, {QColor(0xEE, 0x1C, 0x25)}}),
                       shield({0.34, 0.5}, 0.5, QColor(0xEE, 0x1C, 0x25), white));
        // The shield is centred at 0.36 h with a size of 0.3 h, so it spans 0.21 h to 0.51 h and
        // straddles the upper two bands.
        t["SI"] = with(across({{white}, {QColor(0x00, 0x5D, 0xA4)}, {QColor(0xED, 0x1C, 0x24)}}),
                       shield({0.28, 0.36}, 0.3, QColor(0x00, 0x5D, 0xA4), QColor(0xED, 0x1C, 0x24)));
        t["HR"] = with(across({{QColor(0xFF, 0x00, 0x00)}, {white}, {QColor(0x17, 0x17, 0x96)}}),
                       shield({0.5, 0.48}, 0.42, QColor(0xFF, 0x00, 0x00), white));
        t["RS"] = with(across({{QColor(0xC6, 0x36, 0x3C)}, {QColor(0x0C, 0x40, 0x76)}, {white}}),
                       shield({0.32, 0.45}, 0.4, QColor(0xC6, 0x36, 0x3C), QColor(0xED, 0xB9, 0x2E)));
        t["MD"] = with(down({{QColor(0x00, 0x46, 0xAE)}, {QColor(0xFF, 0xD2, 0x00)}, {QColor(0xCC, 0x09, 0x2F)}}),
                       shield({0.5, 0.5}, 0.36, QColor(0xB0, 0x7E, 0x50), QColor(0x6E, 0x4C, 0x1E)));
        t["UA"] = across({{QColor(0x00, 0x57, 0xB7)}, {QColor(0xFF, 0xD7, 0x00)}});
        t["GR"] = greece;
        t["US"] = unitedStates;
        t["CA"] = canada;
        t["MX"] = with(down({{QColor(0x00, 0x68, 0x47)}, {white}, {QColor(0xCE, 0x11, 0x26)}}),
                       centreDisc(QColor(0x8C, 0x5A, 0x2B), 0.14));
        // A single band fills the whole box, which is how across() serves as a plain field here
        // and in other entries.
        t["JP"] = with(across({{white}}), centreDisc(QColor(0xBC, 0x00, 0x2D)));
        t["KR"] = southKorea;
        t["SG"] = with(across({{QColor(0xEF, 0x33, 0x40)}, {white}}),
                       moonAndStar({0.2, 0.25}, 0.16, white, QColor(0xEF, 0x33, 0x40)));
        t["HK"] = with(across({{QColor(0xDE, 0x29, 0x10)}}), star({0.5, 0.5}, 0.32, white));
        // The field comes first, then the corner block, then a disc at a quarter of each side,
        // which is the centre of that block.
        t["TW"] = with(with(across({{QColor(0xFE, 0x00, 0x00)}}), canton(QColor(0x00, 0x00, 0x95), 0.5, 0.5)),
                       [](QPainter *p, qreal w, qreal h) { disc(p, {0.25 * w, 0.25 * h}, 0.13 * h, white); });
        // Weights 1, 1, 2, 1, 1 add up to 6, so at a height of 18 the bands are 3, 3, 6, 3 and 3
        // units.
        t["TH"] = across({{QColor(0xA5, 0x19, 0x31)}, {QColor(0xF4, 0xF5, 0xF8)}, {QColor(0x2D, 0x2A, 0x4A), 2},
                          {QColor(0xF4, 0xF5, 0xF8)}, {QColor(0xA5, 0x19, 0x31)}});
        t["VN"] = with(across({{QColor(0xDA, 0x25, 0x1D)}}), star({0.5, 0.5}, 0.3, QColor(0xFF, 0xFF, 0x00)));
        t["ID"] = across({{QColor(0xFF, 0x00, 0x00)}, {white}});
        // The disc sits at 0.15 w, a third of the triangle's depth of 0.45 w, which is the
        // triangle's centre of gravity.
        t["PH"] = with(with(across({{QColor(0x00, 0x38, 0xA8)}, {QColor(0xCE, 0x11, 0x26)}}), hoistTriangle(white, 0.45)),
                       [](QPainter *p, qreal w, qreal h) { disc(p, {0.15 * w, h / 2}, 0.11 * h, QColor(0xFC, 0xD1, 0x16)); });
        // A block height of 8/14 ends on the lower edge of the eighth stripe. The crescent is cut
        // with the block's blue, so the two colour values must stay equal.
        t["MY"] = with(with(stripes(14, QColor(0xCC, 0x00, 0x01), white), canton(QColor(0x01, 0x00, 0x66), 0.5, 8.0 / 14)),
                       moonAndStar({0.18, 0.29}, 0.17, QColor(0xFF, 0xCC, 0x00), QColor(0x01, 0x00, 0x66)));
        t["IN"] = with(across({{QColor(0xFF, 0x99, 0x33)}, {white}, {QColor(0x13, 0x88, 0x08)}}),
                       [](QPainter *p, qreal w, qreal h) {
                           // Only a ring is drawn. Its outer edge lies at 0.13 h plus half the
                           // pen, 0.15 h from the centre, so it fits the white band, which reaches
                           // h / 6 either way.
                           p->setPen(QPen(QColor(0x00, 0x00, 0x80), 0.04 * h));
                           p->setBrush(Qt::NoBrush);
                           p->drawEllipse(QPointF(w / 2, h / 2), 0.13 * h, 0.13 * h);
                           p->setPen(Qt::NoPen);
                       });
        t["AU"] = [](QPainter *p, qreal w, qreal h) { oceaniaEnsign(p, w, h, QColor(0x00, 0x00, 0x8B), white); };
        t["NZ"] = [](QPainter *p, qreal w, qreal h) {
            oceaniaEnsign(p, w, h, QColor(0x00, 0x24, 0x7D), QColor(0xCC, 0x14, 0x2B));
        };
        t["AE"] = with(across({{QColor(0x00, 0x73, 0x2F)}, {white}, {black}}), canton(QColor(0xFF, 0x00, 0x00), 0.25, 1));
        // The emblem is reduced to two white strokes centred across the flag, the lower one
        // shorter and half as thick.
        t["SA"] = with(across({{QColor(0x00, 0x6C, 0x35)}}), [](QPainter *p, qreal w, qreal h) {
            line(p, {0.25 * w, 0.4 * h}, {0.75 * w, 0.4 * h}, white, 0.1 * h);
            line(p, {0.28 * w, 0.66 * h}, {0.72 * w, 0.66 * h}, white, 0.05 * h);
        });
        t["TR"] = with(across({{QColor(0xE3, 0x0A, 0x17)}}),
                       moonAndStar({0.4, 0.5}, 0.25, white, QColor(0xE3, 0x0A, 0x17)));
        t["IL"] = israel;
        // Fill and edge share one colour, so the pen merely enlarges the shape by 0.02 h all
        // round.
        t["EG"] = with(across({{QColor(0xCE, 0x11, 0x26)}, {white}, {black}}),
                       shield({0.5, 0.5}, 0.24, QColor(0xC0, 0x93, 0x00), QColor(0xC0, 0x93, 0x00)));
        t["IR"] = with(across({{QColor(0x23, 0x9F, 0x40)}, {white}, {QColor(0xDA, 0x00, 0x00)}}),
                       centreDisc(QColor(0xDA, 0x00, 0x00), 0.1));
        t["BR"] = brazil;
        t["AR"] = with(across({{QColor(0x74, 0xAC, 0xDF)}, {white}, {QColor(0x74, 0xAC, 0xDF)}}),
                       centreDisc(QColor(0xF6, 0xB4, 0x0E), 0.11));
        // The block is a third of the width and half the height, so the star at 1/6 and 0.25 sits
        // in its centre.
        t["CL"] = with(with(across({{white}, {QColor(0xD5, 0x2B, 0x1E)}}), canton(QColor(0x00, 0x39, 0xA6), 1.0 / 3, 0.5)),
                       star({1.0 / 6, 0.25}, 0.15, white));
        t["CO"] = across({{QColor(0xFC, 0xD1, 0x16), 2}, {QColor(0x00, 0x38, 0x93)}, {QColor(0xCE, 0x11, 0x26)}});
        t["ZA"] = southAfrica;
        t["RU"] = across({{white}, {QColor(0x00, 0x39, 0xA6)}, {QColor(0xD5, 0x2B, 0x1E)}});
        t["BY"] = with(across({{QColor(0xC8, 0x31, 0x3E), 2}, {QColor(0x4A, 0xA6, 0x57)}}),
                       [](QPainter *p, qreal w, qreal h) {
                           // The white strip is 0.11 w wide and the red marks run from 0.03 w to
                           // 0.08 w, leaving equal margins. Six marks at steps of 0.16 h end at
                           // 0.93 h.
                           p->fillRect(QRectF(0, 0, 0.11 * w, h), white);
                           for (int i = 0; i < 6; ++i)
                               p->fillRect(QRectF(0.03 * w, (0.05 + 0.16 * i) * h, 0.05 * w, 0.08 * h),
                                           QColor(0xC8, 0x31, 0x3E));
                       });
        t["KZ"] = [](QPainter *p, qreal w, qreal h) {
            const QColor sun(0xFE, 0xC5, 0x0C);
            const qreal r = 0.16 * h;
            const QPointF centre(0.5 * w, 0.45 * h);
            p->fillRect(QRectF(0, 0, w, h), QColor(0x00, 0xAF, 0xCA));
            disc(p, centre, r, sun);
            // Sixteen rays at 22.5 degree steps complete the circle. Each runs from 1.2 r to 1.7
            // r, which leaves a gap of 0.2 r around the disc.
            for (int i = 0; i < 16; ++i) {
                const qreal angle = qDegreesToRadians(22.5 * i);
                const QPointF direction(qCos(angle), qSin(angle));
                line(p, centre + 1.2 * r * direction, centre + 1.7 * r * direction, sun, 0.03 * h);
            }
        };
        t["AM"] = across({{QColor(0xD9, 0x00, 0x12)}, {QColor(0x00, 0x33, 0xA0)}, {QColor(0xF2, 0xA8, 0x00)}});
        t["GE"] = georgia;
        // The crescent is cut with the red of the middle band. Its radius of 0.13 h keeps it
        // inside that band, which extends h / 6 either side of the centre.
        t["AZ"] = with(across({{QColor(0x00, 0xB5, 0xE2)}, {QColor(0xEF, 0x33, 0x40)}, {QColor(0x50, 0x9E, 0x2F)}}),
                       moonAndStar({0.47, 0.5}, 0.13, white, QColor(0xEF, 0x33, 0x40)));
        t["CN"] = [](QPainter *p, qreal w, qreal h) {
            p->fillRect(QRectF(0, 0, w, h), QColor(0xDE, 0x29, 0x10));
            const QColor gold(0xFF, 0xDE, 0x00);
            fillStar(p, {0.17 * w, 0.25 * h}, 0.18 * h, gold);
            for (const QPointF &at : {QPointF(0.35, 0.1), QPointF(0.42, 0.22), QPointF(0.42, 0.4), QPointF(0.35, 0.52)})
                fillStar(p, {at.x() * w, at.y() * h}, 0.06 * h, gold);
        };
        return t;
    }();
    return table;
}

} // namespace

CountryFlag::CountryFlag(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitSize(defaultWidth, defaultHeight);
    setAntialiasing(true);
}

// An unchanged code emits nothing and causes no repaint. The comparison is case-sensitive and the
// code is stored as given, so going from "de" to "DE" counts as a change although the flag is the
// same.
void CountryFlag::setCode(const QString &code)
{
    if (code == _code)
        return;
    _code = code;
    emit codeChanged();
    update();
}

void CountryFlag::paint(QPainter *painter)
{
    // The corner radius grows with the item: 3 at a width of 26, 6 at a width of 52.
    paintFlag(painter, _code, width(), height(), cornerRadius * width() / defaultWidth);
}

bool CountryFlag::hasFlag(const QString &code)
{
    // This is the same lookup as in paintFlag(), so the answer agrees with what gets drawn.
    return painters().contains(code.toUpper());
}

void CountryFlag::paintFlag(QPainter *painter, const QString &code, qreal w, qreal h, qreal radius)
{
    const auto found = painters().constFind(code.toUpper());
    if (found == painters().cend()) {
        // The badge gets the code as it was passed in, since badge() shortens and upper-cases it
        // itself.
        paintBadge(painter, code, w, h, radius);
        return;
    }
    // Capturing by reference is fine here, because _clipped() calls the function before it returns
    // and does not keep it.
    _clipped(painter, w, h, radius, [&] { (*found)(painter, w, h); });
}

void CountryFlag::paintBadge(QPainter *painter, const QString &code, qreal w, qreal h, qreal radius)
{
    _clipped(painter, w, h, radius, [&] { badge(painter, code, w, h); });
}

// Everything drawn lies in a box at the painter's origin, so a caller places the flag by
// translating the painter first. The rounded clip replaces any clip the painter had, and restore()
// brings that back together with the pen, brush and font.
void CountryFlag::_clipped(QPainter *painter, qreal w, qreal h, qreal radius,
                           const std::function<void()> &draw)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
    painter->setClipPath(clip);
    draw();
    painter->restore();
}
