#pragma once

#include "support/scripted_http_server.h"

#include <QHash>
#include <QStringList>

// The account server's side of the account area for screen tests: every
// route the devices, sessions, subscription, referral and usage screens
// call, each answering what the test set (an empty account by default), and
// the requests that reached them.
class AccountAreaServer
{
public:
    explicit AccountAreaServer(ScriptedHttpServer &server);

    // `method` and `path` as sent, without the query.
    void answer(const QByteArray &method, const QByteArray &path, int status, const QByteArray &body,
                int delayMs = 0);
    // "GET /v1/me/usage?period=30d", "POST /v1/me/promo/redeem {...}": in order.
    QStringList calls() const { return _calls; }
    // An account with something in every list: four devices at the limit,
    // four sessions, a subscription ending in five days, twelve payments,
    // referrals with friends, and a week of traffic over twelve servers.
    void showFilledAccount();

private:
    static QByteArray _key(const QByteArray &method, const QByteArray &path);

    QHash<QByteArray, ScriptedResponse> _answers;
    QStringList _calls;
};
