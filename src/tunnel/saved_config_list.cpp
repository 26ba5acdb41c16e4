/*
 * Keeps the tunnel configurations in memory, with the selection and latencies held by row and the
 * favourites and managed set by server text, and mirrors them in the preference store. A change
 * alters the fields and emits its signals at once, which marks the list model stale; after the
 * attempt to store it, _publish hands the model a fresh snapshot. Writing suspends while the list
 * is encrypted, so a generation counter lets the newest write win. Because rows move, code that
 * reorders or replaces the list has to carry the selection and latencies along. Loading fills the
 * fields without signals, so announce has to follow it.
 */
#include "tunnel/saved_config_list.h"

#include "platform/preference_store.h"
#include "tunnel/saved_config_codec.h"
#include "tunnel/tunnel_config_list_model.h"
#include "tunnel/tunnel_log.h"
#include "tunnel/tunnel_migrations.h"

#include <QCoroTimer>
#include <QPointer>

#include <utility>

SavedConfigList::SavedConfigList(PreferenceStore &prefs, DataProtection &protection,
                                 LatencyProbe probe, std::chrono::milliseconds pingDelay,
                                 QObject *parent)
    : QObject(parent)
    , _prefs(prefs)
    , _codec(std::make_unique<SavedConfigCodec>(protection))
    , _probe(probe)
    , _pingDelay(pingDelay)
    , _model(new TunnelConfigListModel(this))
{
}

SavedConfigList::~SavedConfigList() = default;

// ------------------------------------------------------------------ reads

QString SavedConfigList::labelOf(const TunnelConfig &config)
{
    // A bracketed IPv6 address holds colons of its own: cutting at the first
    // one would leave "[2001", so such a host is shown whole, without its port.
    const QString &server = config.server;
    // "[::1]:443" has its "]" at 4, so the first five characters, "[::1]", are kept. Without a
    // closing bracket the text falls through to the cut at the first colon.
    if (server.startsWith(QLatin1Char('['))) {
        const qsizetype close = server.indexOf(QLatin1Char(']'));
        if (close > 0)
            return server.left(close + 1);
    }
    return server.section(QLatin1Char(':'), 0, 0);
}

bool SavedConfigList::hasSelection() const
{
    // Both ends are checked: -1 stands for no selection, and an index past the end must not reach
    // at().
    return _activeIndex >= 0 && _activeIndex < _configs.size();
}

std::optional<TunnelConfig> SavedConfigList::activeConfig() const
{
    if (!hasSelection())
        return std::nullopt;
    return _configs.at(_activeIndex);
}

QVariant SavedConfigList::activeLatency() const
{
    // An invalid QVariant means not measured yet, which differs from a stored -1, a probe that
    // failed.
    if (!hasSelection() || !_latencies.contains(_activeIndex))
        return QVariant();
    return _latencies.value(_activeIndex);
}

std::optional<TunnelConfig> SavedConfigList::leadConfig() const
{
    if (_configs.isEmpty())
        return std::nullopt;
    return hasSelection() ? _configs.at(_activeIndex) : _configs.first();
}

// ------------------------------------------------------------------- load

QCoro::Task<> SavedConfigList::load(TunnelMigrations &migrations)
{
    // When the stored list cannot be read, this await rethrows and ends the load here, so neither
    // the single-server setup nor the stored selection is applied to a list that only looks empty.
    QCoro::Task<> saved = _loadSaved();
    co_await std::move(saved);
    _favorites = _storedSet(favoriteConfigsKey);
    _managedKeys = _storedSet(managedConfigKeysKey);
    if (_configs.isEmpty()) {
        if (std::optional<TunnelConfig> single = migrations.singleServer()) {
            // The one server of the old setup is the selected one.
            _configs.append(*single);
            _activeIndex = 0;
            QCoro::Task<> persisted = _persist();
            co_await std::move(persisted);
        }
    }
    // Runs last because the stored index can only be checked against the final list. A
    // carried-over server has just had its index 0 written by _persist, so the same value is read
    // back.
    _loadSelection();
}

QCoro::Task<> SavedConfigList::_loadSaved()
{
    const std::optional<QString> stored = _prefs.text(savedConfigsKey);
    if (!stored)
        co_return;
    try {
        QCoro::Task<QList<TunnelConfig>> decoding = _codec->decode(*stored);
        _configs = co_await std::move(decoding);
    } catch (...) {
        // The user's own servers are in there: writing over it now would
        // lose them for good.
        _unreadableSavedList = _storedSet(managedConfigKeysKey);
        throw;
    }
}

// A missing key gives an empty set, and repeated entries collapse into one.
QSet<QString> SavedConfigList::_storedSet(const QString &key) const
{
    const QStringList items = _prefs.textList(key).value_or(QStringList());
    return QSet<QString>(items.cbegin(), items.cend());
}

// An index past the end falls back to the first row, and a negative one becomes -1. With three
// configurations, a stored 5 gives 0, a stored -4 gives -1 and a missing value gives 0; with none,
// the result is -1.
void SavedConfigList::_loadSelection()
{
    const int fallback = _configs.isEmpty() ? -1 : 0;
    const std::optional<qint64> stored = _prefs.integer(activeConfigIndexKey);
    if (!stored || *stored >= _configs.size())
        _activeIndex = fallback;
    else
        _activeIndex = int(std::max<qint64>(*stored, -1));
}

void SavedConfigList::announce()
{
    _listChanged();
    _publish();
}

// ------------------------------------------------------------- persisting

QCoro::Task<> SavedConfigList::_persist()
{
    // Each call takes a new number and compares it after every suspension. If change A takes 1 and
    // change B takes 2 while A is still encrypting, A finds 2 and leaves without writing, since
    // B's list already contains A's change.
    const quint64 generation = ++_persistGeneration;
    if (_unreadableSavedList) {
        // The unreadable value has to be merged into memory before it may be replaced; until that
        // succeeds, changes live in memory only.
        QCoro::Task<bool> recovering = _recoverUnreadable();
        const bool readable = co_await std::move(recovering);
        if (generation != _persistGeneration)
            co_return;
        if (!readable) {
            TunnelLog::line(QStringLiteral("the stored list is still unreadable — it is kept, not overwritten"));
            co_return;
        }
    }
    QCoro::Task<QString> encoding = _codec->encode(_configs);
    const QString stored = co_await std::move(encoding);
    // A later change is being written already; it carries this one too.
    if (generation != _persistGeneration)
        co_return;
    _prefs.setText(savedConfigsKey, stored);
    _prefs.setInteger(activeConfigIndexKey, _activeIndex);
}

// Tries once more to read the list that failed at load and merges it into the current one. True
// means the stored value may now be overwritten, also when there is no stored value left.
QCoro::Task<bool> SavedConfigList::_recoverUnreadable()
{
    const std::optional<QString> stored = _prefs.text(savedConfigsKey);
    QList<TunnelConfig> saved;
    if (stored) {
        try {
            QCoro::Task<QList<TunnelConfig>> decoding = _codec->decode(*stored);
            saved = co_await std::move(decoding);
        } catch (const std::exception &error) {
            TunnelLog::line(QStringLiteral("the stored list cannot be read yet: ")
                            + TunnelLog::errorText(error));
            co_return false;
        }
    }
    // Checked again because another write may have finished the recovery, or a reset dropped it,
    // while this one was decoding. Merging a second time could bring back servers removed since.
    if (!_unreadableSavedList)
        co_return true;
    // The user's own servers come back; the managed ones it held are the
    // account's business, and the account's latest list is in memory.
    const QSet<QString> managedThen = *std::exchange(_unreadableSavedList, std::nullopt);
    // A server already in memory wins over its stored copy. If the stored list holds a, b and c, a
    // was managed then and b has been added again since, only c is appended.
    for (const TunnelConfig &config : saved) {
        if (!managedThen.contains(config.server) && _indexOfServer(config.server) < 0)
            _configs.append(config);
    }
    if (_activeIndex < 0 && !_configs.isEmpty())
        _setActiveIndex(0);
    _listChanged();
    co_return true;
}

QCoro::Task<> SavedConfigList::_persistThenPublish()
{
    // Observers hear of the change even when it could not be stored.
    try {
        QCoro::Task<> persisted = _persist();
        co_await std::move(persisted);
    } catch (...) {
        _publish();
        throw;
    }
    _publish();
}

// Being a coroutine, it captures the rethrown exception in its task. That way select reports a
// failed write through the operation it returns instead of throwing at its caller.
QCoro::Task<> SavedConfigList::_failed(std::exception_ptr failure)
{
    std::rethrow_exception(failure);
    co_return;
}

// ---------------------------------------------------------------- changes

AsyncOperation SavedConfigList::select(int index)
{
    // An index outside the list changes nothing, stores nothing and emits no signal.
    if (index < 0 || index >= _configs.size())
        return AsyncOperation();
    _setActiveIndex(index);
    // Stored before the list model hears of it, as every other change.
    try {
        _prefs.setInteger(activeConfigIndexKey, index);
    } catch (...) {
        _publish();
        return _failed(std::current_exception());
    }
    _publish();
    return AsyncOperation();
}

AsyncOperation SavedConfigList::add(const TunnelConfig &config)
{
    return _add(config);
}

// Takes the configuration by value, so it stays valid while the write is suspended. The new entry
// goes to the end without a check for duplicates, and it becomes the selection if there was none.
QCoro::Task<> SavedConfigList::_add(TunnelConfig config)
{
    _configs.append(std::move(config));
    if (_activeIndex < 0)
        _setActiveIndex(0);
    _listChanged();
    QCoro::Task<> persisted = _persistThenPublish();
    co_await std::move(persisted);
}

AsyncOperation SavedConfigList::syncManaged(QList<TunnelConfig> configs)
{
    return _syncManaged(std::move(configs));
}

// Replaces the managed part of the list and leaves the user's own servers in place. With a and b
// managed, c the user's own, and b and d incoming, a is removed, b is updated where it stands and
// d is appended, giving b, c, d. An incoming server that matches one of the user's own overwrites
// it and counts as managed from then on.
QCoro::Task<> SavedConfigList::_syncManaged(QList<TunnelConfig> incoming)
{
    QStringList newKeys;
    for (const TunnelConfig &config : incoming) {
        if (!newKeys.contains(config.server))
            newKeys.append(config.server);
    }
    // Latencies and selection are noted by server before any row moves; afterwards the old row
    // numbers would point at other configurations.
    const QHash<QString, int> latencyByServer = _latenciesByServer();
    const std::optional<TunnelConfig> selected = activeConfig();

    _configs.removeIf([&](const TunnelConfig &config) {
        return _managedKeys.contains(config.server) && !newKeys.contains(config.server);
    });
    for (const TunnelConfig &config : incoming) {
        const qsizetype at = _indexOfServer(config.server);
        if (at >= 0)
            _configs[at] = config;
        else
            _configs.append(config);
    }
    // Replaced only after the removal above, which needs the previous set to tell managed servers
    // from the user's own.
    _managedKeys = QSet<QString>(newKeys.cbegin(), newKeys.cend());
    _reselect(selected ? std::optional(selected->server) : std::nullopt);
    // Has to come before the sort, which carries latencies along by row and so needs them on the
    // current rows.
    _restoreLatencies(latencyByServer);
    sortByFavorites();
    _listChanged();

    _prefs.setTextList(managedConfigKeysKey, newKeys);
    QCoro::Task<> persisted = _persistThenPublish();
    co_await std::move(persisted);
    _pingInBackground();
}

// Rows beyond the list are skipped. Entries that share a server text also share one latency once
// it is restored.
QHash<QString, int> SavedConfigList::_latenciesByServer() const
{
    QHash<QString, int> byServer;
    for (auto it = _latencies.cbegin(); it != _latencies.cend(); ++it) {
        if (it.key() >= 0 && it.key() < _configs.size())
            byServer.insert(_configs.at(it.key()).server, it.value());
    }
    return byServer;
}

void SavedConfigList::_restoreLatencies(const QHash<QString, int> &byServer)
{
    QHash<int, int> latencies;
    for (int i = 0; i < _configs.size(); ++i) {
        const auto found = byServer.constFind(_configs.at(i).server);
        if (found != byServer.cend())
            latencies.insert(i, *found);
    }
    _latencies = latencies;
    _latenciesMoved();
}

qsizetype SavedConfigList::_indexOfServer(const QString &server) const
{
    for (qsizetype i = 0; i < _configs.size(); ++i) {
        if (_configs.at(i).server == server)
            return i;
    }
    return -1;
}

// A selected server that is gone gives -1 from the search, which max turns into 0, the first row.
// An empty list has no selection at all.
void SavedConfigList::_reselect(const std::optional<QString> &selectedServer)
{
    if (_configs.isEmpty())
        _setActiveIndex(-1);
    else if (selectedServer)
        _setActiveIndex(int(std::max<qsizetype>(_indexOfServer(*selectedServer), 0)));
    else if (_activeIndex < 0)
        _setActiveIndex(0);
}

void SavedConfigList::sortByFavorites()
{
    if (_configs.isEmpty())
        return;
    // Holds the old row for each new position, favourites from the first pass and the rest from
    // the second. For a, b, c with c as favourite it is 2, 0, 1, so a selection on a moves from
    // row 0 to row 1.
    QList<qsizetype> order;
    for (int pass = 0; pass < 2; ++pass) {
        const bool favourites = pass == 0;
        for (qsizetype i = 0; i < _configs.size(); ++i) {
            if (_favorites.contains(_configs.at(i).server) == favourites)
                order.append(i);
        }
    }
    QList<TunnelConfig> configs;
    QHash<int, int> latencies;
    int active = _activeIndex;
    for (qsizetype position = 0; position < order.size(); ++position) {
        const qsizetype from = order.at(position);
        configs.append(_configs.at(from));
        if (_latencies.contains(int(from)))
            latencies.insert(int(position), _latencies.value(int(from)));
        if (hasSelection() && from == _activeIndex)
            active = int(position);
    }
    // Assigned only after the loop, which still reads the old rows and the old selection.
    _configs = configs;
    _latencies = latencies;
    _setActiveIndex(active);
    _listChanged();
    _latenciesMoved();
}

AsyncOperation SavedConfigList::reset()
{
    return _reset();
}

QCoro::Task<> SavedConfigList::_reset()
{
    _configs.clear();
    _favorites.clear();
    _managedKeys.clear();
    _latencies.clear();
    // Dropping the marker also keeps a recovery that is still decoding from merging the old
    // servers into the emptied list.
    _unreadableSavedList.reset();
    _setActiveIndex(-1);
    // A write still waiting for its encryption must not bring them back.
    ++_persistGeneration;
    _listChanged();
    _latenciesMoved();
    try {
        for (const QString &key : {savedConfigsKey, activeConfigIndexKey, favoriteConfigsKey,
                                   managedConfigKeysKey})
            _prefs.remove(key);
    } catch (...) {
        _publish();
        throw;
    }
    _publish();
    co_return;
}

// -------------------------------------------------------------- latencies

AsyncOperation SavedConfigList::pingAll()
{
    return _pingAll();
}

// Probes one server after another, checking the list's size anew each round. A failed probe is
// recorded as -1 like any other result.
QCoro::Task<> SavedConfigList::_pingAll()
{
    // The list may be destroyed while a probe is awaited, so the guarded pointer is tested before
    // any member is touched again.
    const QPointer<SavedConfigList> self(this);
    for (int i = 0; self && i < _configs.size(); ++i) {
        // A copy, because the list can be altered during the await and the server is compared with
        // the row afterwards.
        const TunnelConfig config = _configs.at(i);
        QCoro::Task<int> probe = _probe.measure(LatencyProbe::Target::of(config));
        const int latency = co_await std::move(probe);
        if (!self)
            co_return;
        // The list changed under the probe (a sync, a sign-out): its answer
        // belongs to no row any more.
        if (i >= _configs.size() || _configs.at(i).server != config.server)
            continue;
        _latencies.insert(i, latency);
        _latenciesMoved();
        _publish();
    }
}

void SavedConfigList::pingAfterDelay()
{
    _pingLater();
}

QCoro::Task<> SavedConfigList::_pingLater()
{
    const QPointer<SavedConfigList> self(this);
    co_await QCoro::sleepFor(_pingDelay);
    if (self)
        self->_pingInBackground();
}

void SavedConfigList::_pingInBackground()
{
    const AsyncOperation ping = pingAll();
    Q_UNUSED(ping)
}

// ---------------------------------------------------------------- notify

void SavedConfigList::_setActiveIndex(int index)
{
    if (index == _activeIndex)
        return;
    _activeIndex = index;
    _modelDirty = true;
    emit activeIndexChanged();
    // The selected configuration's latency depends on the index, so its observers have to read it
    // again too.
    emit latenciesChanged();
}

void SavedConfigList::_listChanged()
{
    _modelDirty = true;
    emit configsChanged();
    // The index can keep its number while another configuration moves into that row, so this is
    // emitted without comparing.
    emit activeIndexChanged();
}

void SavedConfigList::_latenciesMoved()
{
    _modelDirty = true;
    emit latenciesChanged();
}

// Several changes between two calls reach the model as one update, and a call with nothing new
// costs nothing.
void SavedConfigList::_publish()
{
    if (!_modelDirty)
        return;
    _modelDirty = false;
    _model->update({_configs, _activeIndex, _favorites, _managedKeys, _latencies});
}
