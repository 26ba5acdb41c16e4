#pragma once

#include "account/account_list_model.h"
#include "account/tunnel_device.h"

#include <QList>

// The devices screen's page state: the account's devices in the server's
// order, and the removal of one. A failed load keeps its reason for the
// screen.
class DeviceListModel : public AccountListModel
{
    Q_OBJECT
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // The failure's own text; empty unless failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)

public:
    enum Role {
        DeviceIdRole = Qt::UserRole + 1,
        // The name, or the catalog's word for an unnamed device.
        NameRole,
        // How long ago the device was last seen.
        LastSeenRole,
    };
    Q_ENUM(Role)

    explicit DeviceListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool failed() const { return !_errorText.isEmpty(); }
    QString errorText() const { return _errorText; }

    // Asks the account to forget the device, says how it went, and
    // reloads the list either way.
    Q_INVOKABLE void remove(const QString &deviceId);

protected:
    void startLoad(quint64 generation) override;

private:
    static QCoro::Task<> _load(QPointer<DeviceListModel> self, quint64 generation);
    static QCoro::Task<bool> _delete(QPointer<AccountProvider> account, QString deviceId);

    QList<TunnelDevice> _devices;
    QString _errorText;
};
