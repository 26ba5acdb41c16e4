/*
 * Holds the referral data for the page and loads it through the account. reload() starts a
 * coroutine whose result replaces the data and the invited list and ends the loading state. The
 * share link is computed on each read from the account, the language and the code, so a change to
 * one of them has to emit shareLinkChanged().
 */
#include "account/referrals_model.h"

#include "account/account_provider.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

ReferralsModel::ReferralsModel(QObject *parent)
    : QObject(parent)
{
    // Hands over the default language here, since setLanguage("en") would return early and never
    // reach the list.
    _invited.setLanguage(_language);
}

void ReferralsModel::setAccount(AccountProvider *account)
{
    if (account == _account)
        return;
    // Otherwise the former account's server changes would still announce a new share link.
    if (_account)
        disconnect(_account, nullptr, this, nullptr);
    _account = account;
    // The share link follows the account's server.
    if (_account)
        connect(_account, &AccountProvider::serverChanged, this, &ReferralsModel::shareLinkChanged);
    emit accountChanged();
    emit shareLinkChanged();
}

void ReferralsModel::setLanguage(const QString &language)
{
    if (language == _language)
        return;
    _language = language;
    _invited.setLanguage(language);
    emit languageChanged();
    emit shareLinkChanged();
}

QString ReferralsModel::shareLink() const
{
    if (!_account || code().isEmpty())
        return QString();
    return shareLinkFor(_account->webOrigin(), _language, code());
}

QString ReferralsModel::shareLinkFor(const QString &webOrigin, const QString &language, const QString &code)
{
    // Escaping keeps the code one query value: "A+B" becomes "A%2BB".
    return webOrigin + QStringLiteral("/app/") + language + QStringLiteral("/sign-up?ref=")
           + QString::fromUtf8(QUrl::toPercentEncoding(code));
}

void ReferralsModel::reload()
{
    const quint64 generation = ++_generation;
    // A reload during a load emits nothing; the replaced load returns without lowering the flag,
    // which is left to the newest one.
    if (!_loading) {
        _loading = true;
        emit loadingChanged();
    }
    _load(QPointer(this), generation);
}

QCoro::Task<> ReferralsModel::_load(QPointer<ReferralsModel> self, quint64 generation)
{
    QPointer<AccountProvider> account = self->_account;
    std::optional<ReferralsInfo> info;
    if (account) {
        QCoro::Task<std::optional<ReferralsInfo>> getting = account->getReferrals();
        info = co_await std::move(getting);
    }
    if (!self || self->_generation != generation)
        co_return;
    // No answer clears the earlier data and empties the list. Everything is stored before the
    // first signal, so a listener reads one consistent state.
    self->_info = std::move(info);
    self->_invited.setUsers(self->_info ? self->_info->invited : QList<ReferredUser>());
    self->_loading = false;
    emit self->referralsChanged();
    emit self->shareLinkChanged();
    emit self->loadingChanged();
}

void ReferralsModel::copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
