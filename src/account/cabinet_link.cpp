/*
 * Finds a web address for the account and opens it, with the site's start page to fall back on.
 * address() asks for a hand-off when there is a session; openOrCopy() tries the browser and
 * otherwise hands the fallback to the copier.
 */
#include "account/cabinet_link.h"

#include "account/account_provider.h"
#include "util/log.h"

QString CabinetLink::fallbackOf(const QString &defaultServerUrl)
{
    static const QLatin1String apiSuffix("/api");
    QString origin = defaultServerUrl;
    // Just one exact ending is cut: "host/api" becomes "host", "host/api/" stays.
    if (origin.endsWith(apiSuffix))
        origin.chop(apiSuffix.size());
    return origin;
}

QCoro::Task<QString> CabinetLink::address(QPointer<AccountProvider> account)
{
    if (!account)
        co_return QString();
    // Taken before the await, since the account may be gone by the time the hand-off fails.
    const QString fallback = fallbackOf(account->defaultServerUrl());
    if (!account->signedIn())
        co_return fallback;
    try {
        QCoro::Task<WebHandoff> creating = account->createWebHandoff();
        const WebHandoff handoff = co_await std::move(creating);
        co_return handoff.handoffUrl.toString(QUrl::FullyEncoded);
    } catch (const std::exception &error) {
        // The failure's text names no part of the link.
        Log::line(QStringLiteral("[account] web hand-off failed: %1").arg(QString::fromUtf8(error.what())));
    }
    co_return fallback;
}

std::optional<QString> CabinetLink::openOrCopy(const QString &address, const QString &fallback,
                                               const Opener &open, const Copier &copy)
{
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing still accepts relative and host-less texts, hence the extra checks. The empty
    // text address() gives without an account fails here too.
    const bool usable = url.isValid() && !url.isRelative() && !url.host().isEmpty();
    if (usable && open && open(url))
        return std::nullopt;
    if (copy)
        copy(fallback);
    return fallback;
}
