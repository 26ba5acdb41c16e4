#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AccountProvider;

// The way from the client to the billing pages of the service's website:
// signed in through a one-time hand-off when the account can get one, the
// site's start page otherwise; and, when no browser takes the address, the
// start page on the clipboard instead.
class CabinetLink
{
public:
    // True when the host's browser took the address.
    using Opener = std::function<bool(const QUrl &)>;
    using Copier = std::function<void(const QString &)>;

    // The website's start page: the build's default server address without
    // its trailing "/api".
    static QString fallbackOf(const QString &defaultServerUrl);
    // The hand-off's address while signed in; the fallback without a
    // session, an account or when the hand-off fails.
    static QCoro::Task<QString> address(QPointer<AccountProvider> account);
    // Opens `address`; when it is no usable URL or the browser does not take
    // it, copies the fallback (never the hand-off, which signs whoever holds
    // it in) and gives it back. Nothing when the browser took the address.
    static std::optional<QString> openOrCopy(const QString &address, const QString &fallback,
                                             const Opener &open, const Copier &copy);
};
