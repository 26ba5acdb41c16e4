/*
 * A bounded first-in, first-out queue of links: receive() appends at the end, take() removes from
 * the front. pendingChanged() is emitted only when the queue turns from empty to filled or back,
 * not for each link.
 */
#include "shell/link_inbox.h"

#include "util/log.h"

namespace {

// The schemes the desktop entry registers. A link is never logged: a server
// link carries the server's key.
const QLatin1String kSchemes[] = {QLatin1String("korvex://"), QLatin1String("korvex-login://")};

} // namespace

bool LinkInbox::isClientLink(const QString &text)
{
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&text](QLatin1String scheme) { return text.startsWith(scheme, Qt::CaseInsensitive); });
}

qsizetype LinkInbox::receive(const QStringList &texts)
{
    const bool wasPending = pending();
    qsizetype kept = 0;
    for (const QString &text : texts) {
        if (!isClientLink(text)) {
            Log::line(QStringLiteral("[korvex] ignored an argument that is no client link"));
            continue;
        }
        // With six links waiting and four more arriving, two are kept, two are dropped and the
        // result is 2.
        if (_links.size() >= maxPending) {
            Log::line(QStringLiteral("[korvex] too many links wait for an answer; dropped one"));
            continue;
        }
        _links.append(text);
        ++kept;
    }
    if (pending() != wasPending)
        emit pendingChanged();
    return kept;
}

QString LinkInbox::take()
{
    if (_links.isEmpty())
        return {};
    const QString link = _links.takeFirst();
    if (_links.isEmpty())
        emit pendingChanged();
    return link;
}
