/*
 * Holds the split-tunnel rules in memory and mirrors them to four preference keys. A load fills a
 * separate rule set and swaps it in before notifying. Domain edits change memory first, then
 * notify, then write all four keys again. An explicit save lets a store failure reach its caller,
 * while an edit logs it and keeps the changed rules in memory.
 */
#include "tunnel/split_tunnel_provider.h"

#include "platform/preference_store.h"
#include "platform/store_error.h"
#include "util/log.h"

#include <algorithm>

namespace {

QStringList sorted(const QSet<QString> &items)
{
    // QSet iterates in no defined order, so sorting makes equal sets give equal lists: {b, a} and
    // {a, b} both become [a, b].
    QStringList list(items.cbegin(), items.cend());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

SplitTunnelProvider::SplitTunnelProvider(PreferenceStore &prefs, QObject *parent)
    : QObject(parent)
    , _prefs(prefs)
{
}

QStringList SplitTunnelProvider::apps() const
{
    return sorted(_rules.apps);
}

AsyncOperation SplitTunnelProvider::loadRules()
{
    return _load();
}

AsyncOperation SplitTunnelProvider::saveRules()
{
    return _save();
}

QCoro::Task<> SplitTunnelProvider::_load()
{
    // Filled aside, so a read that throws leaves _rules untouched and emits nothing.
    SplitTunnelRules loaded;
    loaded.mode = _prefs.text(modeKey).value_or(SplitTunnelRules::defaultMode);
    const QStringList apps = _prefs.textList(appsKey).value_or(QStringList());
    // Repeated app entries collapse here; the two excluded lists are taken exactly as stored.
    loaded.apps = QSet<QString>(apps.cbegin(), apps.cend());
    loaded.excludedIPs = _prefs.textList(excludedIpsKey).value_or(QStringList());
    loaded.excludedDomains = _prefs.textList(excludedDomainsKey).value_or(QStringList());
    _rules = std::move(loaded);
    emit changed();
    co_return;
}

QCoro::Task<> SplitTunnelProvider::_save()
{
    _write();
    co_return;
}

void SplitTunnelProvider::addExcludedDomain(const QString &domain)
{
    if (domain.isEmpty() || _rules.excludedDomains.contains(domain))
        return;
    _rules.excludedDomains.append(domain);
    emit changed();
    _saveInBackground();
}

void SplitTunnelProvider::removeExcludedDomain(const QString &domain)
{
    _rules.excludedDomains.removeOne(domain);
    emit changed();
    _saveInBackground();
}

void SplitTunnelProvider::_saveInBackground()
{
    // Nobody waits for this write; its failure must still be seen.
    try {
        _write();
    } catch (const StoreError &error) {
        Log::line(QStringLiteral("[tunnel_provider] split rules not stored: ") + error.codeText()
                  + QStringLiteral(" ") + error.message());
    }
}

void SplitTunnelProvider::_write()
{
    _prefs.setText(modeKey, _rules.mode);
    _prefs.setTextList(appsKey, sorted(_rules.apps));
    _prefs.setTextList(excludedIpsKey, _rules.excludedIPs);
    _prefs.setTextList(excludedDomainsKey, _rules.excludedDomains);
}
