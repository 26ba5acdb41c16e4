#include "engine/config_link.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// QUrl's error text quotes the whole source, which would put the key into a
// message shown on screen; keep only the reason in front of it.
QString reasonOnly(const QUrl &url)
{
    const QString full = url.errorString();
    const qsizetype cut = full.indexOf(QStringLiteral("; source was"));
    return cut < 0 ? full : full.left(cut);
}

QString serverOf(const QUrl &url)
{
    QString host = url.host();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const int port = url.port() < 1 ? ConfigLink::defaultPort : url.port();
    return host + QLatin1Char(':') + QString::number(port);
}

// Split the still-encoded user-info so that an escaped ":" inside the user id
// or the key is not taken for a separator, then decode each piece.
void readUserInfo(const QUrl &url, TunnelConfig &config)
{
    const QString encoded = url.userInfo(QUrl::FullyEncoded);
    const QStringList pieces = encoded.split(QLatin1Char(':'));
    config.userId = QUrl::fromPercentEncoding(pieces.first().toUtf8());
    config.psk = pieces.size() > 1 ? QUrl::fromPercentEncoding(pieces.last().toUtf8()) : QString();
}

// The last occurrence wins; an empty value counts as not given, since none of
// these settings can be meaningfully empty.
void readParameter(const QUrlQuery &query, const char *name, QString &field)
{
    const QStringList values =
        query.allQueryItemValues(QString::fromLatin1(name), QUrl::FullyDecoded);
    if (!values.isEmpty() && !values.last().isEmpty())
        field = values.last();
}

} // namespace

std::optional<TunnelConfig> ConfigLink::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty text is an empty relative reference: a URI, just not a link.
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        throw FormatError("Not a valid link: " + reasonOnly(url).toStdString());
    if (url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    if (url.host().isEmpty())
        throw FormatError("The link names no server host");

    TunnelConfig config;
    config.server = serverOf(url);
    readUserInfo(url, config);
    const QUrlQuery query(url);
    readParameter(query, "tr", config.transport);
    readParameter(query, "sni", config.sni);
    readParameter(query, "fp", config.fingerprint);
    readParameter(query, "tp", config.trafficProfile);
    readParameter(query, "dns", config.dnsUpstream);
    return config;
}
