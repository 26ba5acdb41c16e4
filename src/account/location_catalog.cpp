/*
 * Caches the location catalog and finds a server's place in it. ensure() returns the cache or runs
 * _load() through _flight; _load() fills the cache and emits changed() only if forget() has not
 * raised _generation since the load was requested.
 */
#include "account/location_catalog.h"

#include "account/account_service.h"
#include "account/account_session.h"

LocationCatalog::LocationCatalog(AccountSession &session, QObject *parent)
    : QObject(parent)
    , _session(session)
{
}

QCoro::Task<QList<LocationCountry>> LocationCatalog::ensure(bool force)
{
    // A copy: QCoro moves from an lvalue handed to co_return, which would
    // empty the cache.
    if (!force && _countries)
        co_return QList<LocationCountry>(*_countries);
    // The load captures this shared pointer, so the service stays alive until the load is done
    // with it.
    const std::shared_ptr<AccountService> service = _session.service();
    if (!service)
        co_return QList<LocationCountry>();
    SingleFlight<QList<LocationCountry>>::Work load = [self = QPointer(this), service,
                                                       generation = _generation] {
        return _load(self, service, generation);
    };
    co_return co_await _flight.run(std::move(load));
}

QCoro::Task<QList<LocationCountry>> LocationCatalog::_load(QPointer<LocationCatalog> self,
                                                           std::shared_ptr<AccountService> service,
                                                           quint64 generation)
{
    QCoro::Task<QList<LocationCountry>> fetching = service->getLocations();
    QList<LocationCountry> catalog = co_await std::move(fetching);
    // A sign-out meanwhile dropped this load: the answer goes to its callers
    // only.
    if (self && self->_generation == generation) {
        self->_countries = catalog;
        emit self->changed();
    }
    co_return catalog;
}

std::optional<LocationPath> LocationCatalog::pathByHost(const QString &host) const
{
    if (!_countries)
        return std::nullopt;
    // The host must match exactly, letter case included, and the first match in catalog order
    // wins.
    for (const LocationCountry &country : *_countries) {
        for (const LocationCity &city : country.cities) {
            for (const LocationServer &server : city.servers) {
                if (server.host == host)
                    return LocationPath{country, city, server};
            }
        }
    }
    return std::nullopt;
}

void LocationCatalog::forget()
{
    _countries.reset();
    // With a fresh flight, the next ensure() starts its own load instead of joining the one begun
    // before the reset.
    _flight = SingleFlight<QList<LocationCountry>>();
    ++_generation;
}
