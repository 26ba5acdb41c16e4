#pragma once

#include "engine/tunnel_config.h"
#include "async/async_operation.h"
#include "tunnel/latency_probe.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

class DataProtection;
class PreferenceStore;
class SavedConfigCodec;
class TunnelConfigListModel;
class TunnelMigrations;

// The saved and managed configurations, favourites first, with the
// selection, the favourites, the managed set and the measured latencies, and
// their persistence (the list itself protected, the rest plain). It owns the
// list model the screens show and feeds it once a change was stored (or
// failed to be). Selection and latencies follow their configurations through
// every reordering.
class SavedConfigList : public QObject
{
    Q_OBJECT

public:
    static inline const QString savedConfigsKey = QStringLiteral("saved_configs");
    static inline const QString activeConfigIndexKey = QStringLiteral("active_config_index");
    static inline const QString favoriteConfigsKey = QStringLiteral("favorite_configs");
    static inline const QString managedConfigKeysKey = QStringLiteral("managed_config_keys");

    // The store and protection must outlive the list; the probe measures the
    // configurations.
    SavedConfigList(PreferenceStore &prefs, DataProtection &protection, LatencyProbe probe,
                    std::chrono::milliseconds pingDelay, QObject *parent = nullptr);
    ~SavedConfigList() override;

    // A configuration's host as the screens name it: its server text before
    // the first ":" (the whole text when it has none).
    static QString labelOf(const TunnelConfig &config);

    QList<TunnelConfig> configs() const { return _configs; }
    TunnelConfigListModel *model() const { return _model; }
    QHash<int, int> latencies() const { return _latencies; }
    QSet<QString> favorites() const { return _favorites; }
    QSet<QString> managedKeys() const { return _managedKeys; }
    bool isManaged(const QString &server) const { return _managedKeys.contains(server); }
    int activeIndex() const { return _activeIndex; }
    bool hasSelection() const;
    std::optional<TunnelConfig> activeConfig() const;
    // The selected configuration's latency in ms (-1: failed), or undefined.
    QVariant activeLatency() const;
    // The selected configuration, else the first: the one older setups
    // configured their DNS with.
    std::optional<TunnelConfig> leadConfig() const;

    // Reads the stored list (an unreadable one is kept, never overwritten),
    // the favourites and managed set, carries over a single-server setup and
    // restores the selection. A store failure raises; what was read stays.
    QCoro::Task<> load(TunnelMigrations &migrations);
    // Puts the favourites first, keeping the order within each group.
    void sortByFavorites();
    // Observers hear of a load once it ended, however far it got.
    void announce();
    // Measures every configuration after the start-up delay.
    void pingAfterDelay();

    AsyncOperation select(int index);
    AsyncOperation add(const TunnelConfig &config);
    AsyncOperation syncManaged(QList<TunnelConfig> configs);
    AsyncOperation reset();
    AsyncOperation pingAll();

signals:
    // The list, its order, the favourites or the managed set changed.
    void configsChanged();
    void activeIndexChanged();
    void latenciesChanged();

private:
    QSet<QString> _storedSet(const QString &key) const;
    QCoro::Task<> _loadSaved();
    void _loadSelection();
    QCoro::Task<> _persist();
    QCoro::Task<bool> _recoverUnreadable();
    QCoro::Task<> _persistThenPublish();
    QCoro::Task<> _add(TunnelConfig config);
    QCoro::Task<> _syncManaged(QList<TunnelConfig> incoming);
    QHash<QString, int> _latenciesByServer() const;
    void _restoreLatencies(const QHash<QString, int> &byServer);
    qsizetype _indexOfServer(const QString &server) const;
    void _reselect(const std::optional<QString> &selectedServer);
    QCoro::Task<> _reset();
    QCoro::Task<> _pingAll();
    QCoro::Task<> _pingLater();
    void _pingInBackground();
    static QCoro::Task<> _failed(std::exception_ptr failure);

    void _setActiveIndex(int index);
    void _listChanged();
    void _latenciesMoved();
    // Feeds the list model what changed since it was fed last.
    void _publish();

    PreferenceStore &_prefs;
    std::unique_ptr<SavedConfigCodec> _codec;
    LatencyProbe _probe;
    std::chrono::milliseconds _pingDelay;

    QList<TunnelConfig> _configs;
    int _activeIndex = -1;
    QSet<QString> _favorites;
    QSet<QString> _managedKeys;
    QHash<int, int> _latencies;
    quint64 _persistGeneration = 0;
    // Set while the stored list could not be read at load: the managed
    // servers it named then. The stored value is kept until it can be read.
    std::optional<QSet<QString>> _unreadableSavedList;
    TunnelConfigListModel *_model;
    bool _modelDirty = true;
};
