#pragma once

#include "policy/device_rule_store.h"
#include "policy/personal_rule.h"
#include "policy/personal_rule_list_model.h"
#include "policy/policy_category_list_model.h"
#include "policy/policy_poller.h"
#include "policy/policy_status.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

class AccountProvider;
class KorvexBridge;
class PreferenceStore;

// The engine's routing policy as the screens see it, and the user's
// personal per-domain rules. A front over the status reading
// (PolicyStatus), the periodic refresh (PolicyPoller), the two homes of the
// personal rules (DeviceRuleStore, AccountRuleStore) and the lists QML
// shows (PolicyCategoryListModel, PersonalRuleListModel).
//
// Personal rules live with the account while it is signed in and has a
// server, on the device otherwise; the two lists are never merged.
class PolicyProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY statusChanged)
    // The engine's word for why the policy is inactive, passed through.
    Q_PROPERTY(QString reason READ reason NOTIFY statusChanged)
    Q_PROPERTY(InactiveReason inactiveReason READ inactiveReason NOTIFY statusChanged)
    Q_PROPERTY(int bundleRevision READ bundleRevisionForQml NOTIFY statusChanged)
    Q_PROPERTY(int activeRuleCount READ activeRuleCountForQml NOTIFY statusChanged)
    Q_PROPERTY(PolicyCategoryListModel *categories READ categories CONSTANT)
    Q_PROPERTY(PersonalRuleListModel *personalRules READ personalRules CONSTANT)
    // The engine's active rules and the personal ones together.
    Q_PROPERTY(int rulesInForce READ rulesInForceForQml NOTIFY rulesInForceChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Empty while there is none.
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY loadingChanged)

public:
    using Milliseconds = std::chrono::milliseconds;

    // Why the policy is not in force, as the screens word it.
    enum InactiveReason {
        NotStarted, // "not_started": no tunnel runs
        NoUrl, // "no_url": the server names no policy
        OtherReason, // anything else, an empty reason and "parse_error" included
    };
    Q_ENUM(InactiveReason)

    struct Timing
    {
        // From creation until the routing rules screen first opens.
        Milliseconds appInterval{10000};
        // While the routing rules screen is open.
        Milliseconds screenInterval{5000};
    };

    PolicyProvider(KorvexBridge &bridge, PreferenceStore &prefs, Timing timing,
                   QObject *parent = nullptr);
    PolicyProvider(KorvexBridge &bridge, PreferenceStore &prefs, QObject *parent = nullptr)
        : PolicyProvider(bridge, prefs, Timing{}, parent)
    {
    }

    // What creation runs: the personal rules loaded (without waiting) and
    // the application-wide polling.
    void start();

    // ---- Status ----
    const PolicyStatus &status() const { return _status; }
    bool active() const { return _status.active; }
    QString reason() const { return _status.reason; }
    InactiveReason inactiveReason() const;
    qint64 bundleRevision() const { return _status.bundleRevision; }
    qint64 activeRuleCount() const { return _status.activeRuleCount; }
    PolicyCategoryListModel *categories() { return &_categories; }
    bool loading() const { return _runningRefreshes > 0; }
    const std::optional<QString> &lastError() const { return _lastError; }
    QString lastErrorText() const { return _lastError.value_or(QString()); }
    qint64 rulesInForce() const { return _status.activeRuleCount + _personal.size(); }
    // QML counts in int; an engine would need billions of rules to notice.
    int bundleRevisionForQml() const { return _clamped(bundleRevision()); }
    int activeRuleCountForQml() const { return _clamped(activeRuleCount()); }
    int rulesInForceForQml() const { return _clamped(rulesInForce()); }

    // ---- Polling ----
    // Replaces a running timer; the first refresh comes one interval later.
    void startPolling(Milliseconds interval);
    Q_INVOKABLE void startPolling() { startPolling(_timing.screenInterval); }
    Q_INVOKABLE void stopPolling();
    std::optional<Milliseconds> pollInterval() const { return _poller.interval(); }

    // Completes when the new status is in place. Overlapping refreshes do
    // not wait for each other; the last to finish leaves its status.
    QCoro::Task<> refresh(bool forceRemote = false);
    Q_INVOKABLE void refreshInBackground(bool forceRemote = false);

    // None on success, else the engine's error text (then no refresh runs).
    QCoro::Task<std::optional<QString>> setCategoryEnabled(QString code, bool enabled);
    QCoro::Task<std::optional<QString>> clearCategoryOverride(QString code);
    // The same for QML: then() receives "" on success or the error text.
    Q_INVOKABLE QCoro::QmlTask setCategoryEnabledTask(const QString &code, bool enabled);
    Q_INVOKABLE QCoro::QmlTask clearCategoryOverrideTask(const QString &code);

    // ---- Personal rules ----
    QList<PersonalRule> personal() const { return _personal; }
    PersonalRuleListModel *personalRules() { return &_personalRules; }
    // Whether the rules are kept with the account rather than on the device.
    bool serverBacked() const;

    // None on success; "domain_required", "domain_invalid" or "duplicate"
    // when refused (nothing changes then). A failing save raises; the rule
    // stays in the list.
    QCoro::Task<std::optional<QString>> addPersonalRule(QString domain, QString action);
    // Saves even when nothing was removed. A failing save raises.
    QCoro::Task<> removePersonalRule(QString domain);
    // For QML: then() receives {failure: code or "", saveError: text or ""}.
    Q_INVOKABLE QCoro::QmlTask addPersonalRuleTask(const QString &domain, const QString &action);
    // then() receives "" or the save failure's text.
    Q_INVOKABLE QCoro::QmlTask removePersonalRuleTask(const QString &domain);
    // Reloads the list from where it is kept now. When loads overlap, the
    // one started last decides; adds and removals wait for a running load,
    // so that they never save a list that is about to be replaced.
    QCoro::Task<> loadPersonal();

    // Given after creation and after every notification of the account:
    // the rules move to the account's list when it signs in, and back to
    // the device's own when it signs out.
    void attachAccount(AccountProvider *account);

    // ---- Texts ----
    // What a refused add says to the user.
    Q_INVOKABLE static QString addFailureText(const QString &code);
    // Empty when `domain` (trimmed) may be used as a domain rule, else what
    // is wrong with it.
    Q_INVOKABLE static QString domainProblemText(const QString &domain);

signals:
    // active, reason, revision, the active rule count and the categories.
    void statusChanged();
    // loading and lastError.
    void loadingChanged();
    void personalChanged();
    void rulesInForceChanged();

private:
    static int _clamped(qint64 count)
    {
        return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    }
    void _setStatus(PolicyStatus status, std::optional<QString> error);
    void _setPersonal(QList<PersonalRule> rules);
    QCoro::Task<> _savePersonal();
    QCoro::Task<std::optional<QString>> _afterCategoryChange(std::optional<QString> error);
    void _loadPersonalInBackground();
    QCoro::Task<> _readPersonal(quint64 generation);
    QCoro::Task<> _afterRunningLoad();

    KorvexBridge &_bridge;
    DeviceRuleStore _deviceRules;
    Timing _timing;
    PolicyPoller _poller;
    PolicyStatus _status;
    PolicyCategoryListModel _categories;
    int _runningRefreshes = 0;
    std::optional<QString> _lastError;
    QList<PersonalRule> _personal;
    quint64 _loadGeneration = 0;
    std::optional<QFuture<void>> _runningLoad;
    PersonalRuleListModel _personalRules;
    QPointer<AccountProvider> _account;
    std::optional<bool> _wasSignedIn;
};
