#pragma once

#include <QQuickPaintedItem>

#include <functional>
#include <QtQml/qqmlregistration.h>

class QPainter;

// A country's flag painted from shapes (no image files), looked up by ISO
// 3166 alpha-2 code in any letter case: 26 by 18 units with corners rounded
// by 3. Emblems are reduced to what reads at that size. A code without a
// flag of its own gets the neutral badge with its letters.
class CountryFlag : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)

public:
    static constexpr qreal defaultWidth = 26;
    static constexpr qreal defaultHeight = 18;
    static constexpr qreal cornerRadius = 3;

    explicit CountryFlag(QQuickItem *parent = nullptr);

    QString code() const { return _code; }
    void setCode(const QString &code);

    void paint(QPainter *painter) override;
    // The picture for a code in a w by h box, clipped to corners of `radius`.
    static void paintFlag(QPainter *painter, const QString &code, qreal w, qreal h,
                          qreal radius = cornerRadius);
    // The neutral badge with the code's letters, clipped the same way.
    static void paintBadge(QPainter *painter, const QString &code, qreal w, qreal h,
                           qreal radius = cornerRadius);
    // Whether the code has a flag of its own (otherwise the badge is drawn).
    static bool hasFlag(const QString &code);

signals:
    void codeChanged();

private:
    static void _clipped(QPainter *painter, qreal w, qreal h, qreal radius,
                         const std::function<void()> &draw);

    QString _code;
};
