/*
 * Wraps the provider's coroutines as QmlTask objects for QML. Most wrappers pass the coroutine on
 * directly; two first turn a C++ result into something QML can read.
 */
#include "account/account_provider.h"

#include <QPointer>
#include <QVariant>

// The operations as QML calls them: tasks whose then() receives a value QML
// can read.

QCoro::QmlTask AccountProvider::loginTask(const QString &email, const QString &password,
                                          const QString &language)
{
    return login(email, password, language);
}

QCoro::QmlTask AccountProvider::registerTask(const QString &email, const QString &password,
                                             const QString &language)
{
    return registerAccount(email, password, language);
}

QCoro::QmlTask AccountProvider::passphraseLoginTask(const QString &accountNumber,
                                                    const QString &passphrase,
                                                    const QString &language)
{
    return passphraseLogin(accountNumber, passphrase, language);
}

QCoro::QmlTask AccountProvider::passphraseSignupTask(const QString &language)
{
    // The lambda takes its values as parameters and captures nothing: parameters live in the
    // coroutine's frame, while captures would die with the closure when this function returns.
    auto signUp = [](QPointer<AccountProvider> self, QString language) -> QCoro::Task<QVariant> {
        QCoro::Task<std::optional<PassphraseSignupResult>> signingUp =
            self->passphraseSignup(std::move(language));
        const std::optional<PassphraseSignupResult> result = co_await std::move(signingUp);
        // A failed signup gives an invalid QVariant, which QML sees as undefined; the reason is in
        // the login error.
        if (!result)
            co_return QVariant();
        co_return QVariantMap{{QStringLiteral("accountNumber"), result->accountNumber},
                              {QStringLiteral("passphrase"), result->passphrase}};
    };
    return signUp(QPointer(this), language);
}

QCoro::QmlTask AccountProvider::logoutTask()
{
    return logout();
}

QCoro::QmlTask AccountProvider::signOutTask()
{
    return signOut();
}

QCoro::QmlTask AccountProvider::setServerUrlTask()
{
    return setServerUrl();
}

QCoro::QmlTask AccountProvider::refreshConfigTask()
{
    // Uses the bool version, so then() learns whether the server answered.
    return _refreshConfig();
}

QCoro::QmlTask AccountProvider::ensureLocationsTask(bool force)
{
    auto load = [](QPointer<AccountProvider> self, bool force) -> QCoro::Task<int> {
        try {
            QCoro::Task<QList<LocationCountry>> loading = self->ensureLocations(force);
            // QML gets the number of countries, not of cities or servers. A failed load gives 0,
            // the same as an empty catalog.
            co_return int((co_await std::move(loading)).size());
        } catch (const std::exception &) {
        }
        co_return 0;
    };
    return load(QPointer(this), force);
}
