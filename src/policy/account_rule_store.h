#pragma once

#include "policy/personal_rule.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class AccountProvider;

// The personal rules kept with the account on the account server, as the
// overlay of its policy preference.
class AccountRuleStore
{
public:
    // Whether the rules live with the account: it is signed in and has a
    // server to keep them on.
    static bool holdsRules(const AccountProvider *account);

    // None when the preference could not be read (no session, no server,
    // a failed request or an answer of the wrong shape).
    static QCoro::Task<std::optional<QList<PersonalRule>>> load(QPointer<AccountProvider> account);
    // Raises what the account's save raises.
    static QCoro::Task<> save(QPointer<AccountProvider> account, QList<PersonalRule> rules);
};
