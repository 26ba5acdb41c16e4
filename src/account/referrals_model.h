#pragma once

#include "account/account_provider.h"
#include "account/referrals_info.h"
#include "account/referred_user_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <optional>

// The page state of the referral screens: the account's referral data,
// loaded when asked, with the share link in the display language and the
// invited friends as a list. A newer load replaces one still running.
class ReferralsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AccountProvider *account READ account WRITE setAccount NOTIFY accountChanged)
    // The display language's code ("en", "zh", ...), the share link's
    // segment.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Data arrived (signed in and answered).
    Q_PROPERTY(bool loaded READ loaded NOTIFY referralsChanged)
    Q_PROPERTY(QString code READ code NOTIFY referralsChanged)
    Q_PROPERTY(QString shareLink READ shareLink NOTIFY shareLinkChanged)
    Q_PROPERTY(int invitedCount READ invitedCount NOTIFY referralsChanged)
    Q_PROPERTY(int pendingRewards READ pendingRewards NOTIFY referralsChanged)
    Q_PROPERTY(int grantedRewards READ grantedRewards NOTIFY referralsChanged)
    Q_PROPERTY(ReferredUserListModel *invited READ invited CONSTANT)

public:
    explicit ReferralsModel(QObject *parent = nullptr);

    AccountProvider *account() const { return _account; }
    void setAccount(AccountProvider *account);
    QString language() const { return _language; }
    void setLanguage(const QString &language);
    bool loading() const { return _loading; }
    bool loaded() const { return _info.has_value(); }
    QString code() const { return _info ? _info->referralCode : QString(); }
    QString shareLink() const;
    // Counts far below what an int holds; the server is not trusted to say so.
    int invitedCount() const { return _count(_info ? _info->invitedCount : 0); }
    int pendingRewards() const { return _count(_info ? _info->pendingRewards : 0); }
    int grantedRewards() const { return _count(_info ? _info->grantedRewards : 0); }
    ReferredUserListModel *invited() { return &_invited; }

    Q_INVOKABLE void reload();
    // Puts the link or the code on the clipboard.
    Q_INVOKABLE static void copyText(const QString &text);

    // The web origin, "/app/", the language, "/sign-up?ref=" and the code
    // as a query component.
    static QString shareLinkFor(const QString &webOrigin, const QString &language, const QString &code);

signals:
    void accountChanged();
    void languageChanged();
    void loadingChanged();
    void referralsChanged();
    void shareLinkChanged();

private:
    static int _count(qint64 n) { return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max())); }
    static QCoro::Task<> _load(QPointer<ReferralsModel> self, quint64 generation);

    QPointer<AccountProvider> _account;
    QString _language = QStringLiteral("en");
    std::optional<ReferralsInfo> _info;
    ReferredUserListModel _invited;
    bool _loading = false;
    quint64 _generation = 0;
};
