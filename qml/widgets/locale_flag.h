#pragma once

#include "country_flag.h"

#include <QtQml/qqmlregistration.h>

class QPainter;

// A language's flag: the flag of the country the language is shown with,
// 28 by 19.6 units; any code without one gets the neutral badge with its
// first letters.
class LocaleFlag : public CountryFlag
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr qreal defaultWidth = 28;
    static constexpr qreal defaultHeight = 19.6;

    explicit LocaleFlag(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
    // The picture for a language code in a w by h box, clipped to the rounded corners.
    static void paintFlag(QPainter *painter, const QString &code, qreal w, qreal h);
};
