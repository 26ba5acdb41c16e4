#pragma once

#include "account/location_country.h"
#include "account/location_path.h"
#include "async/single_flight.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AccountService;
class AccountSession;

// The server's catalog of exit locations, loaded once and shared by every
// view that asks meanwhile. A sign-out drops it and any load still running
// for it.
class LocationCatalog : public QObject
{
    Q_OBJECT

public:
    // `session` (for its server) must outlive this object.
    explicit LocationCatalog(AccountSession &session, QObject *parent = nullptr);

    const std::optional<QList<LocationCountry>> &countries() const { return _countries; }
    // The catalog held, else loaded from the server (always with `force`);
    // empty without a server. A failed load raises.
    QCoro::Task<QList<LocationCountry>> ensure(bool force = false);
    std::optional<LocationPath> pathByHost(const QString &host) const;
    // Drops the catalog and the load running for it, without notice.
    void forget();

signals:
    // After a load brought a catalog.
    void changed();

private:
    static QCoro::Task<QList<LocationCountry>> _load(QPointer<LocationCatalog> self,
                                                     std::shared_ptr<AccountService> service,
                                                     quint64 generation);

    AccountSession &_session;
    std::optional<QList<LocationCountry>> _countries;
    SingleFlight<QList<LocationCountry>> _flight;
    quint64 _generation = 0;
};
