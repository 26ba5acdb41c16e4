#pragma once

#include "account/account_session.h"
#include "account/device_session.h"
#include "account/payment_record.h"
#include "account/promo_redemption.h"
#include "account/referrals_info.h"
#include "account/subscription_info.h"
#include "account/tunnel_device.h"
#include "account/usage_by_node.h"
#include "account/usage_report.h"
#include "account/web_handoff.h"
#include "util/json_reader.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The account's data behind the account area: devices, sessions, usage,
// payments, subscription, promo codes, referrals, QR approval, the web
// hand-off, the e-mail and passphrase sign-ins and the routing policy. Each
// call runs with a usable access token and turns a failure into the
// fallback its screens expect; the few that raise say so.
class AccountData
{
public:
    using Json = JsonReader::Json;
    // Run after a change of the ways to sign in, so the profile shows it.
    using ProfileChanged = std::function<QCoro::Task<>()>;

    // `session` must outlive this object.
    AccountData(AccountSession &session, ProfileChanged profileChanged);

    // An empty list while signed out; a failure raises.
    QCoro::Task<QList<TunnelDevice>> listDevices();
    QCoro::Task<bool> deleteDevice(QString id);
    QCoro::Task<QList<DeviceSession>> listSessions();
    QCoro::Task<bool> revokeSession(QString id);
    QCoro::Task<UsageReport> getUsage(QString period);
    QCoro::Task<QList<UsageByNode>> getUsageByNode(QString period);
    QCoro::Task<QList<PaymentRecord>> listPayments();
    QCoro::Task<std::optional<SubscriptionInfo>> getSubscription();
    // Raises: ApiException "not_authenticated" while signed out, and the
    // server's failure.
    QCoro::Task<PromoRedemption> redeemPromo(QString code);
    QCoro::Task<std::optional<ReferralsInfo>> getReferrals();
    QCoro::Task<bool> approveQrLogin(QString deviceLabel, QString nonce);
    // Raises as redeemPromo().
    QCoro::Task<WebHandoff> createWebHandoff();
    // Nothing while signed out; a failure raises.
    QCoro::Task<std::optional<Json>> fetchPolicyPref();
    // Keeps the account's other policy settings; gives its "disabled".
    // Raises StateError "server_url_missing" without a server.
    QCoro::Task<bool> savePolicyOverlay(Json overlay);
    // These four raise as savePolicyOverlay().
    QCoro::Task<> attachEmail(QString email, QString password);
    QCoro::Task<> detachEmail();
    QCoro::Task<QString> attachPassphrase();
    QCoro::Task<> detachPassphrase();

private:
    template <typename T>
    using Operation = AccountSession::Operation<T>;

    template <typename T>
    QCoro::Task<T> _orFallback(QString name, Operation<T> operation, T fallback);
    QCoro::Task<bool> _succeeds(QString name, Operation<void> operation);
    template <typename T>
    QCoro::Task<T> _withAccess(Operation<T> operation);
    bool _canCall() const;
    void _requireService() const;
    void _requireSession() const;

    AccountSession &_session;
    ProfileChanged _profileChanged;
};
