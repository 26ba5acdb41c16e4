/*
 * Reads and writes the personal rules as the overlay of the account's policy preference, with
 * PersonalRule doing the JSON conversion. Loading answers trouble with no value, so that a caller
 * can fall back, while saving lets exceptions through.
 */
#include "policy/account_rule_store.h"

#include "account/account_provider.h"
#include "account/state_error.h"

#include <exception>

bool AccountRuleStore::holdsRules(const AccountProvider *account)
{
    return account && account->signedIn() && account->serverUrl().has_value()
           && !account->serverUrl()->isEmpty();
}

QCoro::Task<std::optional<QList<PersonalRule>>> AccountRuleStore::load(QPointer<AccountProvider> account)
{
    if (!account)
        co_return std::nullopt;
    try {
        QCoro::Task<std::optional<PersonalRule::Json>> fetching = account->fetchPolicyPref();
        const std::optional<PersonalRule::Json> preference = co_await std::move(fetching);
        if (!preference || !preference->is_object())
            co_return std::nullopt;
        const auto overlay = preference->find("overlay");
        // A missing or null overlay is a real answer, "no rules", and so gives an empty list.
        // PolicyProvider turns to the device's rules only on nullopt.
        if (overlay == preference->end() || overlay->is_null())
            co_return QList<PersonalRule>();
        co_return PersonalRule::fromOverlay(*overlay);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

QCoro::Task<> AccountRuleStore::save(QPointer<AccountProvider> account, QList<PersonalRule> rules)
{
    if (!account)
        throw StateError(QStringLiteral("server_url_missing"));
    QCoro::Task<> saving = account->savePolicyOverlay(PersonalRule::toOverlay(rules));
    co_await std::move(saving);
}
