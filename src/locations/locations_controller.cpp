/*
 * Loads the location catalog into the list model, measures server latencies with a small pool of
 * coroutines, and applies a chosen exit to the account and the tunnel. start() connects the
 * account's signals and launches the first catalog request, whose future is kept so that the
 * latency pass can wait for the same result. The controller can be destroyed while a coroutine is
 * suspended, so the coroutines hold QPointers and check them before touching an object again. A
 * generation counter lets only the newest catalog request reach the model.
 */
#include "locations/locations_controller.h"

#include "account/account_provider.h"
#include "tunnel/latency_probe.h"
#include "async/task_future.h"
#include "tunnel/tunnel_provider.h"
#include "util/log.h"


#include <vector>

namespace {

const QString loadingState = QStringLiteral("loading");
const QString failedState = QStringLiteral("failed");
const QString emptyState = QStringLiteral("empty");
const QString readyState = QStringLiteral("ready");

// The match is exact and case-sensitive: "pro" is paid, while "Pro" or an empty plan counts as
// free.
bool isPaidPlan(const QString &plan)
{
    return plan == QLatin1String("pro") || plan == QLatin1String("dedicated");
}

} // namespace

// One latency pass: the servers to probe and the cursor the workers share.
// The cursor is read and advanced without a wait in between, so no two
// workers ever take the same server.
struct LocationsController::PingPass
{
    // The pass has its own list, so a catalog reload during the pass cannot shift the indexes the
    // cursor hands out.
    QList<LocationListModel::ProbeTarget> targets;
    qsizetype cursor = 0;
    LatencyProbe probe;
};

LocationsController::LocationsController(QObject *parent)
    : QObject(parent)
    , _countries(new LocationListModel(this))
{
}

LocationsController::~LocationsController() = default;

AccountProvider *LocationsController::account() const
{
    return _account;
}

TunnelProvider *LocationsController::tunnel() const
{
    return _tunnel;
}

// start() connects to the account held at that moment, so the account has to be set before it.
void LocationsController::setAccount(AccountProvider *account)
{
    if (_account == account)
        return;
    _account = account;
    emit modelsChanged();
}

void LocationsController::setTunnel(TunnelProvider *tunnel)
{
    if (_tunnel == tunnel)
        return;
    _tunnel = tunnel;
    emit modelsChanged();
}

void LocationsController::setLanguage(const QString &language)
{
    if (_language == language)
        return;
    _language = language;
    // Only the display language counts: a choice of "System" that resolves
    // to the same language renames nothing.
    _countries->setLanguage(_language);
    emit languageChanged();
}

void LocationsController::start()
{
    if (_started)
        return;
    _started = true;
    if (!_account) {
        Log::line(QStringLiteral("[locations] no account model: the view stays empty"));
    } else {
        connect(_account, &AccountProvider::meChanged, this, &LocationsController::_onAccountChanged);
        connect(_account, &AccountProvider::locationSelectionChanged, this,
                &LocationsController::_onAccountChanged);
    }
    // Hands the current plan and selection to the model now, since the signals only report later
    // changes. Without an account this gives the free plan and an empty selection.
    _onAccountChanged();
    _startCatalogRequest(false);
}

bool LocationsController::paid() const
{
    // No profile counts as the free plan.
    return _account && _account->me() && isPaidPlan(_account->me()->plan);
}

bool LocationsController::autoSelected() const
{
    return !_account || _account->locationSelection().isEmpty();
}

void LocationsController::setProbeLimitMs(int ms)
{
    if (ms == _probeLimit.count())
        return;
    _probeLimit = std::chrono::milliseconds(ms);
    emit probeLimitMsChanged();
}

// The model is updated before accountChanged goes out, so listeners find the rows already matching
// the new plan and selection.
void LocationsController::_onAccountChanged()
{
    _countries->setPaid(paid());
    _countries->setSelection(_account ? _account->locationSelection() : LocationSelection{});
    emit accountChanged();
}

// ---- The catalog ----

void LocationsController::_reload()
{
    _startCatalogRequest(true);
}

// Raising the generation makes older requests stale. If a reload starts request 2 while request 1
// is still running, request 1 later finds 1 != 2 and its result is dropped.
void LocationsController::_startCatalogRequest(bool force)
{
    _setCatalogState(loadingState);
    _catalogRequest = TaskFuture::start(_requestCatalog(_account, force));
    _showCatalog(_catalogRequest, ++_catalogGeneration);
}

// Static, and given a QPointer, so the request uses nothing of the controller and can finish after
// it is gone. No account gives an empty list, which shows as "empty" and not as "failed".
QCoro::Task<QList<LocationCountry>> LocationsController::_requestCatalog(
    QPointer<AccountProvider> account, bool force)
{
    if (!account)
        co_return QList<LocationCountry>();
    QCoro::Task<QList<LocationCountry>> loading = account->ensureLocations(force);
    co_return co_await std::move(loading);
}

QCoro::Task<> LocationsController::_showCatalog(QFuture<QList<LocationCountry>> request,
                                               quint64 generation)
{
    // Taken before the first suspension, because afterwards "this" may point to a deleted
    // controller.
    const QPointer<LocationsController> self(this);
    QList<LocationCountry> catalog;
    bool failed = false;
    try {
        catalog = co_await request;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[locations] catalog not loaded: %1").arg(QString::fromUtf8(error.what())));
        failed = true;
    }
    // Closed, or replaced by a newer request meanwhile.
    if (!self || self->_catalogGeneration != generation)
        co_return;
    // A failed load leaves the model's earlier rows in place. On success the rows are set before
    // the state changes, so whoever reacts to "ready" sees the new catalog.
    if (!failed)
        _countries->setCatalog(catalog);
    _setCatalogState(failed ? failedState : catalog.isEmpty() ? emptyState : readyState);
}

void LocationsController::_setCatalogState(const QString &state)
{
    if (state == _catalogState)
        return;
    _catalogState = state;
    emit catalogStateChanged();
}

// ---- Latency ----

void LocationsController::_refreshPings()
{
    refreshPings();
}

// Waits for the catalog, then lets the workers share one list of targets. Each exit after the busy
// flag is set clears it again, unless the controller itself is gone.
QCoro::Task<> LocationsController::refreshPings()
{
    if (_pinging || !_account)
        co_return;
    // Busy from the first press: a second press while the catalog is still
    // on its way must not start a second pass.
    _setPinging(true);
    const QPointer<LocationsController> self(this);
    // A local copy of the future: a reload meanwhile replaces the member, but this pass keeps
    // waiting for the request it began with.
    const QFuture<QList<LocationCountry>> request = _catalogRequest;
    bool loaded = true;
    try {
        co_await request;
    } catch (const std::exception &) {
        // Not logged here, since _showCatalog() awaits the same future and logs the failure.
        loaded = false;
    }
    if (!self)
        co_return;
    const QList<LocationListModel::ProbeTarget> targets = _countries->probeTargets();
    if (!loaded || targets.isEmpty() || !_tunnel) {
        _setPinging(false);
        co_return;
    }
    auto pass = std::make_shared<PingPass>(PingPass{targets, 0, _tunnel->latencyProbe(_probeLimit)});
    std::vector<QCoro::Task<>> workers;
    // A QCoro task starts running when it is created, so the workers overlap although they are
    // awaited one by one below. With 10 servers and 6 workers, indexes 0 to 5 are taken first and
    // 6 to 9 go to whichever worker is free next. With 3 servers, the surplus workers find the
    // cursor past the end and return.
    for (int i = 0; i < probeWorkers; ++i)
        workers.push_back(_pingWorker(self, pass));
    for (QCoro::Task<> &worker : workers)
        co_await std::move(worker);
    if (self)
        self->_setPinging(false);
}

QCoro::Task<> LocationsController::_pingWorker(QPointer<LocationsController> self,
                                               std::shared_ptr<PingPass> pass)
{
    while (self) {
        const qsizetype index = pass->cursor++;
        if (index >= pass->targets.size())
            co_return;
        const LocationListModel::ProbeTarget target = pass->targets.at(index);
        QCoro::Task<int> probing = pass->probe.measure(LatencyProbe::Target::host(target.host));
        const int latency = co_await std::move(probing);
        if (!self)
            co_return;
        // The result is filed under the server id and not a row number, as rows may have moved
        // during the probe.
        self->_countries->setLatency(target.serverId, latency);
    }
}

void LocationsController::_setPinging(bool pinging)
{
    if (pinging == _pinging)
        return;
    _pinging = pinging;
    emit pingingChanged();
}

// ---- Applying a choice ----

void LocationsController::_apply(const QVariantMap &selection, const QString &label)
{
    apply(LocationSelection::fromVariantMap(selection), label);
}

QCoro::Task<> LocationsController::apply(LocationSelection selection, QString label)
{
    // The view only ever chooses the exit; the entry fields stay absent.
    selection.entryCountry.reset();
    selection.entryCity.reset();
    selection.entryServer.reset();
    const QPointer<LocationsController> self(this);
    const QPointer<AccountProvider> account = _account;
    const QPointer<TunnelProvider> tunnel = _tunnel;
    if (!account || !tunnel)
        co_return;
    account->setLocationSelection(selection);
    // Storing the choice can run signal handlers, so the controller is checked again before its
    // signal is used.
    if (!self)
        co_return;
    const TunnelState::Value state = tunnel->state();
    // A tunnel that is still connecting is moved too. In any other state the choice is only stored
    // and announced.
    if (state == TunnelState::Connected || state == TunnelState::Connecting) {
        // Runs to its end even when the view closes meanwhile.
        QCoro::Task<> moving = _reconnect(account, tunnel);
        co_await std::move(moving);
        co_return;
    }
    emit appliesOnConnect(label);
}

QCoro::Task<> LocationsController::_reconnect(QPointer<AccountProvider> account,
                                              QPointer<TunnelProvider> tunnel)
{
    // The config is refreshed while the tunnel is still up, so an exception here ends the move
    // before anything is disconnected.
    QCoro::Task<> refreshing = account->refreshConfig();
    co_await std::move(refreshing);
    if (!tunnel)
        co_return;
    try {
        const AsyncOperation stopping = tunnel->disconnect();
        co_await stopping;
    } catch (const std::exception &error) {
        // The tunnel model shows its own failure; a tunnel that did not stop
        // is not started again.
        Log::line(QStringLiteral("[locations] reconnect stopped: %1").arg(QString::fromUtf8(error.what())));
        co_return;
    }
    if (!tunnel)
        co_return;
    const AsyncOperation starting = tunnel->connect();
    // A failure to connect is not caught here and travels on to whoever awaits apply().
    co_await starting;
}
