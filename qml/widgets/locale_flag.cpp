/*
 * Shows a UI language as a country's flag by translating the language code and handing the drawing
 * to CountryFlag. The table lookup is exact, so a code such as "EN" or "en_US" finds no country
 * and gets the badge with its own letters.
 */
#include "locale_flag.h"

#include "country_flag.h"

#include <QHash>

#include <QPainter>

namespace {

// The flag each UI language is shown with.
QString countryOf(const QString &language)
{
    static const QHash<QString, QString> countries{
        {QStringLiteral("en"), QStringLiteral("GB")}, {QStringLiteral("ru"), QStringLiteral("RU")},
        {QStringLiteral("zh"), QStringLiteral("CN")}, {QStringLiteral("fa"), QStringLiteral("IR")},
        {QStringLiteral("kk"), QStringLiteral("KZ")}};
    return countries.value(language);
}

} // namespace

LocaleFlag::LocaleFlag(QQuickItem *parent)
    : CountryFlag(parent)
{
    // The base constructor has already applied its 26 by 18; here the names mean this class's own
    // constants.
    setImplicitSize(defaultWidth, defaultHeight);
}

void LocaleFlag::paint(QPainter *painter)
{
    paintFlag(painter, code(), width(), height());
}

void LocaleFlag::paintFlag(QPainter *painter, const QString &code, qreal w, qreal h)
{
    const qreal radius = cornerRadius * w / defaultWidth;
    const QString country = countryOf(code);
    if (country.isEmpty())
        CountryFlag::paintBadge(painter, code, w, h, radius);
    else
        CountryFlag::paintFlag(painter, country, w, h, radius);
}
