/*
 * Keeps the policy status and the personal rules that the screens show. A refresh, from the timer,
 * a category change or a caller, reads the engine's status text and publishes it through
 * _setStatus. Personal rules come from the account when it can hold them, otherwise or on a failed
 * read from the device. An edit waits for a running load, changes the list in memory, then saves
 * it whole. A generation number makes an overtaken account load drop its result.
 */
#include "policy/policy_provider.h"

#include "account/account_provider.h"
#include "async/task_future.h"
#include "engine/engine_error.h"
#include "engine/korvex_bridge.h"
#include "policy/account_rule_store.h"
#include "policy/domain_check.h"
#include "util/failure_text.h"
#include "util/log.h"

#include <QVariantMap>

#include <algorithm>
#include <exception>

PolicyProvider::PolicyProvider(KorvexBridge &bridge, PreferenceStore &prefs, Timing timing,
                               QObject *parent)
    : QObject(parent)
    , _bridge(bridge)
    , _deviceRules(prefs)
    , _timing(timing)
    , _poller([this] { refreshInBackground(); }, this)
{
    // The rules in force depend on both the status and the personal rules, so a change of either
    // raises rulesInForceChanged.
    connect(this, &PolicyProvider::statusChanged, this, &PolicyProvider::rulesInForceChanged);
    connect(this, &PolicyProvider::personalChanged, this, &PolicyProvider::rulesInForceChanged);
}

void PolicyProvider::start()
{
    // The rules are loaded at once, but the first polled status comes only after a full
    // appInterval; anyone who needs it sooner has to call refresh.
    _loadPersonalInBackground();
    startPolling(_timing.appInterval);
}

PolicyProvider::InactiveReason PolicyProvider::inactiveReason() const
{
    if (_status.reason == QLatin1String("not_started"))
        return NotStarted;
    if (_status.reason == QLatin1String("no_url"))
        return NoUrl;
    return OtherReason;
}

// ---- Polling and status ----

void PolicyProvider::startPolling(Milliseconds interval)
{
    _poller.start(interval);
}

void PolicyProvider::stopPolling()
{
    _poller.stop();
}

QCoro::Task<> PolicyProvider::refresh(bool forceRemote)
{
    QPointer self(this);
    // A count, not a flag, because a polled refresh can run while a forced one still waits for the
    // engine: when the first of the two ends, 2 falls to 1 and not to idle.
    ++_runningRefreshes;
    _lastError.reset();
    emit loadingChanged();
    if (forceRemote) {
        try {
            QCoro::Task<std::optional<QString>> asking = _bridge.refreshPolicy();
            co_await std::move(asking);
        } catch (const std::exception &failure) {
            // Only asks the engine to fetch sooner; what it has is read below.
            Log::line(QStringLiteral("[policy] refresh request failed: ")
                      + QString::fromUtf8(failure.what()));
        }
        // The object may have been destroyed during the await, and then none of its members may be
        // touched, the counter included.
        if (!self)
            co_return;
    }
    QString text;
    try {
        text = _bridge.getPolicyStatus();
    } catch (const EngineError &failure) {
        // Read below like any other text that is not a status.
        text = QString();
        Log::line(QStringLiteral("[policy] status unavailable: ") + failure.text());
    }
    PolicyStatus::Reading reading = PolicyStatus::read(text);
    // Lowered before _setStatus, so that listeners to its loadingChanged already find the new
    // count.
    --_runningRefreshes;
    _setStatus(std::move(reading.status), std::move(reading.error));
}

void PolicyProvider::refreshInBackground(bool forceRemote)
{
    // The task is dropped on purpose: a QCoro task starts when called and carries on without its
    // handle.
    refresh(forceRemote);
}

void PolicyProvider::_setStatus(PolicyStatus status, std::optional<QString> error)
{
    // Compared before the move below overwrites the old status.
    const bool statusMoves = status != _status;
    _status = std::move(status);
    _lastError = std::move(error);
    // The model is brought up to date before any signal, so a handler finds it in step with
    // _status.
    _categories.setCategories(_status.categories);
    if (statusMoves)
        emit statusChanged();
    // Sent even when the status is the same, since the count of running refreshes and the last
    // error may have changed.
    emit loadingChanged();
}

// ---- Categories ----

QCoro::Task<std::optional<QString>> PolicyProvider::setCategoryEnabled(QString code, bool enabled)
{
    // An error returned by the bridge and a thrown EngineError both end up in this text; no value
    // means the engine took the change.
    std::optional<QString> error;
    try {
        error = _bridge.setPolicyCategoryEnabled(code, enabled);
    } catch (const EngineError &failure) {
        error = failure.text();
    }
    QCoro::Task<std::optional<QString>> settling = _afterCategoryChange(std::move(error));
    co_return co_await std::move(settling);
}

QCoro::Task<std::optional<QString>> PolicyProvider::clearCategoryOverride(QString code)
{
    std::optional<QString> error;
    try {
        error = _bridge.clearPolicyCategoryOverride(code);
    } catch (const EngineError &failure) {
        error = failure.text();
    }
    QCoro::Task<std::optional<QString>> settling = _afterCategoryChange(std::move(error));
    co_return co_await std::move(settling);
}

QCoro::Task<std::optional<QString>> PolicyProvider::_afterCategoryChange(std::optional<QString> error)
{
    // Only a change the engine took is followed by a refresh, so the caller hears of success after
    // the status was read again. An error goes straight back.
    if (!error) {
        QCoro::Task<> refreshing = refresh();
        co_await std::move(refreshing);
    }
    co_return error;
}

QCoro::QmlTask PolicyProvider::setCategoryEnabledTask(const QString &code, bool enabled)
{
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine's frame, while captures would die with the lambda object at the first suspension.
    // The other task wrappers below follow the same pattern.
    auto run = [](QPointer<PolicyProvider> self, QString code, bool enabled) -> QCoro::Task<QString> {
        if (!self)
            co_return QString();
        QCoro::Task<std::optional<QString>> setting = self->setCategoryEnabled(code, enabled);
        const std::optional<QString> error = co_await std::move(setting);
        // QML receives a plain text, where empty means success or that the provider is gone.
        co_return error.value_or(QString());
    };
    return run(QPointer(this), code, enabled);
}

QCoro::QmlTask PolicyProvider::clearCategoryOverrideTask(const QString &code)
{
    auto run = [](QPointer<PolicyProvider> self, QString code) -> QCoro::Task<QString> {
        if (!self)
            co_return QString();
        QCoro::Task<std::optional<QString>> clearing = self->clearCategoryOverride(code);
        const std::optional<QString> error = co_await std::move(clearing);
        co_return error.value_or(QString());
    };
    return run(QPointer(this), code);
}

// ---- Personal rules ----

bool PolicyProvider::serverBacked() const
{
    // Asked anew at each load and save, so the store follows the account's state at that moment.
    // Without an account the answer is false.
    return AccountRuleStore::holdsRules(_account);
}

QCoro::Task<std::optional<QString>> PolicyProvider::addPersonalRule(QString domain, QString action)
{
    QPointer self(this);
    // A load still running would replace the list and lose the new rule, so the edit waits for it
    // to end.
    QCoro::Task<> settling = _afterRunningLoad();
    co_await std::move(settling);
    if (!self)
        co_return std::nullopt;
    // Normalised before both checks: " Example.COM " becomes "example.com" and is refused as
    // "duplicate" when that text is already listed.
    const QString normalised = domain.trimmed().toLower();
    if (const std::optional<QString> problem = DomainCheck::problem(normalised))
        co_return problem;
    const bool listed = std::any_of(_personal.cbegin(), _personal.cend(),
                                    [&](const PersonalRule &rule) { return rule.domain == normalised; });
    if (listed)
        co_return QStringLiteral("duplicate");
    QList<PersonalRule> rules = _personal;
    rules.append({normalised, action});
    // The list changes before the save. If saving throws, the rule stays in memory and the
    // exception reaches the caller.
    _setPersonal(std::move(rules));
    QCoro::Task<> saving = _savePersonal();
    co_await std::move(saving);
    co_return std::nullopt;
}

QCoro::Task<> PolicyProvider::removePersonalRule(QString domain)
{
    QPointer self(this);
    QCoro::Task<> settling = _afterRunningLoad();
    co_await std::move(settling);
    if (!self)
        co_return;
    QList<PersonalRule> rules = _personal;
    // Compares the text as given, without trimming or lowering, so callers must pass the domain
    // exactly as listed. One that is not listed removes nothing, but the list is still saved.
    rules.removeIf([&](const PersonalRule &rule) { return rule.domain == domain; });
    _setPersonal(std::move(rules));
    QCoro::Task<> saving = _savePersonal();
    co_await std::move(saving);
}

QCoro::QmlTask PolicyProvider::addPersonalRuleTask(const QString &domain, const QString &action)
{
    auto run = [](QPointer<PolicyProvider> self, QString domain,
                  QString action) -> QCoro::Task<QVariantMap> {
        // Keeps two outcomes apart: "failure" holds the code of a refused rule, which never joined
        // the list, and "saveError" the text of an exception, such as a failed save of a rule
        // already listed. Both are empty on success.
        QVariantMap outcome{{QStringLiteral("failure"), QString()},
                            {QStringLiteral("saveError"), QString()}};
        if (!self)
            co_return outcome;
        try {
            QCoro::Task<std::optional<QString>> adding = self->addPersonalRule(domain, action);
            const std::optional<QString> refused = co_await std::move(adding);
            outcome[QStringLiteral("failure")] = refused.value_or(QString());
        } catch (...) {
            outcome[QStringLiteral("saveError")] = failureText(std::current_exception());
        }
        co_return outcome;
    };
    return run(QPointer(this), domain, action);
}

QCoro::QmlTask PolicyProvider::removePersonalRuleTask(const QString &domain)
{
    auto run = [](QPointer<PolicyProvider> self, QString domain) -> QCoro::Task<QString> {
        if (!self)
            co_return QString();
        try {
            QCoro::Task<> removing = self->removePersonalRule(domain);
            co_await std::move(removing);
        } catch (...) {
            co_return failureText(std::current_exception());
        }
        co_return QString();
    };
    return run(QPointer(this), domain);
}

QCoro::Task<> PolicyProvider::_savePersonal()
{
    if (serverBacked()) {
        QCoro::Task<> saving = AccountRuleStore::save(_account, _personal);
        co_await std::move(saving);
        co_return;
    }
    _deviceRules.save(_personal);
}

QCoro::Task<> PolicyProvider::loadPersonal()
{
    // Raising the number first makes an earlier load stale. If load 1 waits for the account and a
    // sign-out starts load 2, load 1 resumes, finds 1 is not 2 and drops its rules.
    const QFuture<void> loading = TaskFuture::start(_readPersonal(++_loadGeneration));
    // Kept so that _afterRunningLoad can hold back edits until this load is done.
    _runningLoad = loading;
    co_await loading;
}

QCoro::Task<> PolicyProvider::_readPersonal(quint64 generation)
{
    QPointer self(this);
    if (serverBacked()) {
        QCoro::Task<std::optional<QList<PersonalRule>>> fetching = AccountRuleStore::load(_account);
        std::optional<QList<PersonalRule>> fromAccount = co_await std::move(fetching);
        // A later load (the account signed out meanwhile) has the last word.
        if (!self || generation != _loadGeneration)
            co_return;
        // No value means the account could not be read, and the device's rules are used instead.
        // An account with an empty list does have a value and ends here.
        if (fromAccount) {
            _setPersonal(std::move(*fromAccount));
            co_return;
        }
    }
    try {
        _setPersonal(_deviceRules.load());
    } catch (const std::exception &failure) {
        Log::line(QStringLiteral("[policy] personal rules unreadable: ")
                  + QString::fromUtf8(failure.what()));
        // Replaces whatever was shown before, so rules from an earlier load do not linger.
        _setPersonal({});
    }
}

QCoro::Task<> PolicyProvider::_afterRunningLoad()
{
    // A loop, because another load may have started during the await; the wait ends only when the
    // latest one has finished.
    while (_runningLoad && !_runningLoad->isFinished()) {
        // A copy, because loadPersonal can put a new future in the member while this one is
        // awaited.
        const QFuture<void> loading = *_runningLoad;
        co_await loading;
    }
}

void PolicyProvider::_loadPersonalInBackground()
{
    loadPersonal();
}

void PolicyProvider::_setPersonal(QList<PersonalRule> rules)
{
    // The list and its model are both set before the signal, so handlers see them agree.
    _personal = std::move(rules);
    _personalRules.setRules(_personal);
    emit personalChanged();
}

void PolicyProvider::attachAccount(AccountProvider *account)
{
    _account = account;
    const bool signedIn = account && account->signedIn();
    // Judged against the state at the last call: signed out to signed in is a sign-in, the reverse
    // a sign-out, and the same state twice starts no load.
    const bool signsIn = signedIn && _wasSignedIn != true;
    // Leaving the account's rules on screen after a sign-out would write
    // them into the device's own list at the next edit.
    const bool signsOut = !signedIn && _wasSignedIn == true;
    _wasSignedIn = signedIn;
    if (signsIn || signsOut)
        _loadPersonalInBackground();
}

// ---- Texts ----

QString PolicyProvider::addFailureText(const QString &code)
{
    if (code == QLatin1String("duplicate"))
        return qtTrId("routingRulesDuplicate");
    if (code == DomainCheck::required)
        return qtTrId("routingRulesDomainRequired");
    if (code == DomainCheck::invalid)
        return qtTrId("routingRulesDomainInvalid");
    // Any other code, such as an engine's own error text, is put into the general message as it
    // is.
    return qtTrId("routingRulesAddFailed").arg(code);
}

QString PolicyProvider::domainProblemText(const QString &domain)
{
    // Trimmed as addPersonalRule does before its own check. Duplicates are not looked for here;
    // they show up only on adding.
    const std::optional<QString> problem = DomainCheck::problem(domain.trimmed());
    return problem ? addFailureText(*problem) : QString();
}
