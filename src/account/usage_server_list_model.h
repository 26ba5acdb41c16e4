#pragma once

#include "account/usage_by_node.h"

#include <QAbstractListModel>
#include <QList>

// The usage screen's per-server rows: the ten busiest servers of the
// period, busiest first, each with its traffic and its share of the
// busiest one's.
class UsageServerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int shownServers = 10;

    enum Role {
        // The host name (the node id without one), then " · " and the
        // region when known.
        LabelRole = Qt::UserRole + 1,
        // Up and down together, formatted.
        TotalRole,
        // 0 to 1 of the busiest server's total.
        ShareRole,
    };
    Q_ENUM(Role)

    explicit UsageServerListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setNodes(QList<UsageByNode> nodes);

    static QString labelOf(const UsageByNode &node);
    static qint64 totalOf(const UsageByNode &node) { return node.bytesUp + node.bytesDown; }

private:
    QList<UsageByNode> _nodes;
    qint64 _busiest = 0;
};
