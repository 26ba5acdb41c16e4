#include "account/qr_login_link.h"

#include "util/link_text.h"

#include <QUrl>
#include <QUrlQuery>

QString QrLoginLink::forNonce(const QString &nonce)
{
    // Every reserved character escaped, "+" included: some readers take a
    // bare "+" in a query for a space.
    return QLatin1String(prefix) + QStringLiteral("?n=")
        + QString::fromLatin1(QUrl::toPercentEncoding(nonce));
}

std::optional<QString> QrLoginLink::parseQrLoginNonce(const QString &text)
{
    if (!text.startsWith(QLatin1String(prefix)) || LinkText::hasStrayPercent(text))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString nonce =
        QUrlQuery(url).queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded);
    if (nonce.isEmpty() || LinkText::hasControlCharacter(nonce))
        return std::nullopt;
    return nonce;
}
