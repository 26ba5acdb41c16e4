#pragma once

#include "engine/tunnel_config.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

// The saved configurations as the screens list them, in the saved list's
// order (favourites first). Read-only: the saved list feeds it a snapshot
// after every change of its list, selection, favourites, managed set or
// latencies. Rows keep their identity by "server" text, so a change that
// keeps the servers in place only reports the rows whose data changed.
class TunnelConfigListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ServerRole = Qt::UserRole + 1, // "server": host:port
        LabelRole,                     // "label": the server text before its first ":"
        TransportRole,                 // "transport"
        SniRole,                       // "sni"
        FingerprintRole,               // "fingerprint"
        TrafficProfileRole,            // "trafficProfile"
        ManagedRole,                   // "managed": delivered by the account service
        FavoriteRole,                  // "favorite"
        LatencyRole,                   // "latency": ms, -1 for a failed probe, undefined before one
        SelectedRole,                  // "selected": the active configuration
        ConfigRole,                    // "config": the TunnelConfig itself (without its key)
    };
    Q_ENUM(Role)

    struct Snapshot
    {
        QList<TunnelConfig> configs;
        int activeIndex = -1;
        QSet<QString> favorites;
        QSet<QString> managedKeys;
        QHash<int, int> latencies;
    };

    explicit TunnelConfigListModel(QObject *parent = nullptr);

    int count() const { return int(_snapshot.configs.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void update(Snapshot snapshot);

signals:
    void countChanged();

private:
    bool _sameRows(const Snapshot &next) const;
    bool _rowDiffers(const Snapshot &previous, int row) const;
    static QVariant _valueOf(const Snapshot &snapshot, int row, int role);

    Snapshot _snapshot;
};
