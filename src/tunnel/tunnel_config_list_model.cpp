/*
 * Presents a snapshot of the saved configurations as a flat list and turns each new snapshot into
 * model notifications. A changed sequence of servers resets the model; otherwise the snapshot is
 * swapped and just the differing rows are reported. Reading a role and comparing two snapshots
 * share one lookup, so both judge a value alike.
 */
#include "tunnel/tunnel_config_list_model.h"

#include "tunnel/saved_config_list.h"

TunnelConfigListModel::TunnelConfigListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TunnelConfigListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TunnelConfigListModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes that are out of range or belong to another model, because _valueOf() reads
    // the row unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return _valueOf(_snapshot, index.row(), role);
}

QVariant TunnelConfigListModel::_valueOf(const Snapshot &snapshot, int row, int role)
{
    const TunnelConfig &config = snapshot.configs.at(row);
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return SavedConfigList::labelOf(config);
    case ServerRole:
        return config.server;
    case TransportRole:
        return config.transport;
    case SniRole:
        return config.sni;
    case FingerprintRole:
        return config.fingerprint;
    case TrafficProfileRole:
        return config.trafficProfile;
    case ManagedRole:
        // Managed and favourite marks are keyed by server text, but latencies and activeIndex by
        // row, so a reordered snapshot must bring those two renumbered.
        return snapshot.managedKeys.contains(config.server);
    case FavoriteRole:
        return snapshot.favorites.contains(config.server);
    case LatencyRole:
        // An unprobed row gives an invalid QVariant; value() alone would give 0, which reads as a
        // measurement.
        return snapshot.latencies.contains(row) ? QVariant(snapshot.latencies.value(row)) : QVariant();
    case SelectedRole:
        return row == snapshot.activeIndex;
    case ConfigRole:
        return QVariant::fromValue(config);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TunnelConfigListModel::roleNames() const
{
    return {
        {ServerRole, "server"},
        {LabelRole, "label"},
        {TransportRole, "transport"},
        {SniRole, "sni"},
        {FingerprintRole, "fingerprint"},
        {TrafficProfileRole, "trafficProfile"},
        {ManagedRole, "managed"},
        {FavoriteRole, "favorite"},
        {LatencyRole, "latency"},
        {SelectedRole, "selected"},
        {ConfigRole, "config"},
    };
}

void TunnelConfigListModel::update(Snapshot snapshot)
{
    if (!_sameRows(snapshot)) {
        // Compared before the move below empties the argument.
        const bool countChanges = snapshot.configs.size() != _snapshot.configs.size();
        beginResetModel();
        _snapshot = std::move(snapshot);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return;
    }
    // The new snapshot is in place before the first dataChanged, since views may call data() from
    // within that signal.
    const Snapshot previous = std::exchange(_snapshot, std::move(snapshot));
    for (int row = 0; row < count(); ++row) {
        if (_rowDiffers(previous, row))
            emit dataChanged(index(row), index(row));
    }
}

bool TunnelConfigListModel::_sameRows(const Snapshot &next) const
{
    if (next.configs.size() != _snapshot.configs.size())
        return false;
    // Order counts: [a, b] becoming [b, a] is a reset although the size is equal.
    for (qsizetype row = 0; row < next.configs.size(); ++row) {
        if (next.configs.at(row).server != _snapshot.configs.at(row).server)
            return false;
    }
    return true;
}

bool TunnelConfigListModel::_rowDiffers(const Snapshot &previous, int row) const
{
    if (previous.configs.at(row) != _snapshot.configs.at(row))
        return true;
    // These roles lie outside TunnelConfig. Moving the selection from row 0 to row 2 reports just
    // those two rows.
    for (int role : {ManagedRole, FavoriteRole, LatencyRole, SelectedRole}) {
        if (_valueOf(previous, row, role) != _valueOf(_snapshot, row, role))
            return true;
    }
    return false;
}
