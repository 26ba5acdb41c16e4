#pragma once

#include "async/async_operation.h"
#include "tunnel/split_tunnel_rules.h"

#include <QObject>
#include <QStringList>

class PreferenceStore;

// The user's split-tunnel rules: which address ranges and domains bypass the
// tunnel and in which mode. Kept in the preferences, edited from the policies
// view, read by the tunnel at every connect. Changes take effect at the next
// connection; a running tunnel is not told.
class SplitTunnelProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QStringList apps READ apps NOTIFY changed)
    Q_PROPERTY(QStringList excludedIPs READ excludedIPs NOTIFY changed)
    Q_PROPERTY(QStringList excludedDomains READ excludedDomains NOTIFY changed)

public:
    static inline const QString modeKey = QStringLiteral("split_mode");
    static inline const QString appsKey = QStringLiteral("split_apps");
    static inline const QString excludedIpsKey = QStringLiteral("split_excluded_ips");
    static inline const QString excludedDomainsKey = QStringLiteral("split_excluded_domains");

    explicit SplitTunnelProvider(PreferenceStore &prefs, QObject *parent = nullptr);

    // The current rules, as the next connect will send them.
    const SplitTunnelRules &rules() const { return _rules; }

    QString mode() const { return _rules.mode; }
    // Sorted, for a stable display; the store keeps whatever order it had.
    QStringList apps() const;
    QStringList excludedIPs() const { return _rules.excludedIPs; }
    QStringList excludedDomains() const { return _rules.excludedDomains; }

    // Reads the four keys; absent keys take their defaults. Throws StoreError
    // when the store cannot be read (the rules then stay as they were).
    AsyncOperation loadRules();
    // Writes the four keys. Throws StoreError.
    AsyncOperation saveRules();

    // Appends a domain unless it is empty or already listed (exact text),
    // then notifies and stores without waiting. The caller normalises it.
    Q_INVOKABLE void addExcludedDomain(const QString &domain);
    // Removes the first equal entry, then notifies and stores without
    // waiting, even when nothing was removed.
    Q_INVOKABLE void removeExcludedDomain(const QString &domain);

signals:
    // After every change of the rules.
    void changed();

private:
    QCoro::Task<> _load();
    SplitTunnelRules _read() const;
    QCoro::Task<> _save();
    void _saveInBackground();
    void _write();

    PreferenceStore &_prefs;
    SplitTunnelRules _rules;
};
