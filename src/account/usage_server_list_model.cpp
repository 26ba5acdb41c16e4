/*
 * Keeps the busiest nodes as a flat list for a view. setNodes() sorts and cuts the incoming list,
 * then swaps it in within a model reset; data() formats a row's values when asked.
 */
#include "account/usage_server_list_model.h"

#include "util/byte_format.h"

#include <algorithm>

UsageServerListModel::UsageServerListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int UsageServerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_nodes.size());
}

QVariant UsageServerListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const UsageByNode &node = _nodes.at(index.row());
    switch (role) {
    case LabelRole:
        return labelOf(node);
    case TotalRole:
        return ByteFormat::formatBytes(totalOf(node));
    case ShareRole:
        // With a busiest total of 120, a node of 30 gives 0.25. When no node has traffic, the
        // check avoids a division by zero.
        return _busiest > 0 ? std::clamp(double(totalOf(node)) / double(_busiest), 0.0, 1.0) : 0.0;
    default:
        return {};
    }
}

QHash<int, QByteArray> UsageServerListModel::roleNames() const
{
    return {{LabelRole, "label"}, {TotalRole, "total"}, {ShareRole, "share"}};
}

void UsageServerListModel::setNodes(QList<UsageByNode> nodes)
{
    // Stable, so nodes with equal totals keep the order they came in.
    std::stable_sort(nodes.begin(), nodes.end(), [](const UsageByNode &a, const UsageByNode &b) {
        return totalOf(a) > totalOf(b);
    });
    // Cut only after sorting, or a busy node late in the list would be lost.
    if (nodes.size() > shownServers)
        nodes.resize(shownServers);
    beginResetModel();
    _nodes = std::move(nodes);
    _busiest = _nodes.isEmpty() ? 0 : totalOf(_nodes.first());
    endResetModel();
}

QString UsageServerListModel::labelOf(const UsageByNode &node)
{
    const QString name = node.hostname.isEmpty() ? node.nodeId : node.hostname;
    return node.region.isEmpty() ? name : name + QStringLiteral(" · ") + node.region;
}
