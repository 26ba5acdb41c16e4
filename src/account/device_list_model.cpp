/*
 * Serves the account's devices as list rows and removes one on request. startLoad() starts a
 * coroutine that fetches the list, then swaps rows and error text together inside one model reset,
 * provided the model still exists and the load is still the latest. Removal runs as an action
 * handed to the base class.
 */
#include "account/device_list_model.h"

#include "account/account_provider.h"
#include "util/clock.h"
#include "util/log.h"
#include "util/relative_time.h"

DeviceListModel::DeviceListModel(QObject *parent)
    : AccountListModel(parent)
{
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_devices.size());
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TunnelDevice &device = _devices.at(index.row());
    switch (role) {
    case DeviceIdRole:
        return device.id;
    case NameRole:
        return device.name.isEmpty() ? qtTrId("deviceUnknown") : device.name;
    case LastSeenRole:
        return RelativeTime::describe(device.lastSeen, clock().now());
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {{DeviceIdRole, "deviceId"}, {NameRole, "name"}, {LastSeenRole, "lastSeen"}};
}

void DeviceListModel::startLoad(quint64 generation)
{
    _load(QPointer(this), generation);
}

QCoro::Task<> DeviceListModel::_load(QPointer<DeviceListModel> self, quint64 generation)
{
    // self needs no check here: QCoro starts a task at once, and nothing has been awaited yet.
    QPointer<AccountProvider> account = self->account();
    QList<TunnelDevice> devices;
    QString errorText;
    try {
        if (!account)
            throw std::runtime_error("not_logged_in");
        QCoro::Task<QList<TunnelDevice>> listing = account->listDevices();
        devices = co_await std::move(listing);
    } catch (const std::exception &error) {
        errorText = QString::fromUtf8(error.what());
        Log::line(QStringLiteral("[account] devices not loaded: %1").arg(errorText));
    }
    // The model may have been destroyed or a newer load started during the await; either way this
    // result is dropped.
    if (!self || !self->isLatest(generation))
        co_return;
    // A failed load comes here as well with an empty list, so the old rows disappear when the
    // error text is set.
    self->beginResetModel();
    self->_devices = std::move(devices);
    self->_errorText = std::move(errorText);
    self->endResetModel();
    self->finishLoad();
}

void DeviceListModel::remove(const QString &deviceId)
{
    runAction(_delete(account(), deviceId), qtTrId("deviceRevokeSuccess"), qtTrId("deviceRevokeFailed"));
}

QCoro::Task<bool> DeviceListModel::_delete(QPointer<AccountProvider> account, QString deviceId)
{
    // False reports a missing account as a failed removal, without a request.
    if (!account)
        co_return false;
    QCoro::Task<bool> deleting = account->deleteDevice(std::move(deviceId));
    co_return co_await std::move(deleting);
}
