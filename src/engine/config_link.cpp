#include "engine/config_link.h"

#include "util/link_text.h"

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

// A user id or key holding an unescaped "/", "?" or "#" ends the authority
// early: the reader would take the key's prefix for a port and the rest,
// host included, for a path, query or fragment. An "@" past the authority
// is the trace of that cut.
bool userInfoCutShort(const QString &text)
{
    const qsizetype start = text.indexOf(QLatin1String("//"));
    if (start < 0)
        return false;
    qsizetype end = start + 2;
    while (end < text.size() && !QStringView(u"/?#").contains(text.at(end)))
        ++end;
    return text.indexOf(QLatin1Char('@'), end) >= 0;
}

void rejectControlCharacters(const TunnelConfig &config)
{
    for (const QString *field : {&config.userId, &config.psk, &config.transport, &config.sni,
                                 &config.fingerprint, &config.trafficProfile,
                                 &config.dnsUpstream}) {
        if (LinkText::hasControlCharacter(*field))
            throw ConfigLink::FormatError("The link holds an escaped control character");
    }
}

} // namespace

std::optional<TunnelConfig> ConfigLink::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    // An empty text is an empty relative reference: a URI, just not a link.
    if (trimmed.isEmpty())
        return std::nullopt;
    if (LinkText::hasStrayPercent(trimmed))
        throw FormatError("The link holds a \"%\" that starts no escape");
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!url.isValid())
        throw FormatError("Not a valid link: " + reasonOnly(url).toStdString());
    if (url.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    if (url.host().isEmpty())
        throw FormatError("The link names no server host");
    if (userInfoCutShort(trimmed))
        throw FormatError("The link's user id or key holds an unescaped \"/\", \"?\" or \"#\"");

    TunnelConfig config;
    config.server = serverOf(url);
    readUserInfo(url, config);
    const QUrlQuery query(url);
    readParameter(query, "tr", config.transport);
    readParameter(query, "sni", config.sni);
    readParameter(query, "fp", config.fingerprint);
    readParameter(query, "tp", config.trafficProfile);
    readParameter(query, "dns", config.dnsUpstream);
    rejectControlCharacters(config);
    return config;
}
