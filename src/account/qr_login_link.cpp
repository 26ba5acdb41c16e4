#include "account/qr_login_link.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A "%" that starts no escape would be escaped again by the URL reader and
// come back as a different nonce.
bool hasStrayPercent(const QString &text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0;
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        if (i + 2 >= text.size() || !isHexDigit(text.at(i + 1)) || !isHexDigit(text.at(i + 2)))
            return true;
    }
    return false;
}

bool hasControlCharacter(const QString &value)
{
    return std::any_of(value.cbegin(), value.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

} // namespace

QString QrLoginLink::forNonce(const QString &nonce)
{
    // Every reserved character escaped, "+" included: some readers take a
    // bare "+" in a query for a space.
    return QLatin1String(prefix) + QStringLiteral("?n=")
        + QString::fromLatin1(QUrl::toPercentEncoding(nonce));
}

std::optional<QString> QrLoginLink::parseQrLoginNonce(const QString &text)
{
    if (!text.startsWith(QLatin1String(prefix)) || hasStrayPercent(text))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString nonce =
        QUrlQuery(url).queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded);
    if (nonce.isEmpty() || hasControlCharacter(nonce))
        return std::nullopt;
    return nonce;
}
