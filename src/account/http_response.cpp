/*
 * Looks up response headers and turns the body into text. text() takes the charset from the
 * Content-Type header or picks a default by media type, then decodes either as Latin-1 or
 * strictly, where a bad byte raises an error.
 */
#include "account/http_response.h"

#include "util/format_error.h"

#include <QStringDecoder>

namespace {

struct MediaType
{
    QByteArray essence; // "application/json", lower case
    QByteArray charset; // lower case, quotes removed; empty when not named
};

// For example, 'text/html; Charset="UTF-8"' gives the essence text/html and the charset utf-8. If
// the parameter is repeated, the last one wins.
MediaType mediaTypeOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    MediaType type{parts.value(0).trimmed().toLower(), {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // A lone quote both starts and ends with a quote, so the size test keeps it from being
        // taken for a pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        type.charset = value.toLower();
    }
    return type;
}

QString decodeStrictly(QStringDecoder &decoder, const QByteArray &bytes, const QByteArray &charset)
{
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw FormatError(QStringLiteral("response body is not valid %1").arg(QString::fromLatin1(charset)));
    return text;
}

} // namespace

std::optional<QByteArray> HttpResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

QString HttpResponse::text() const
{
    const MediaType type = mediaTypeOf(header("Content-Type").value_or(QByteArray()));
    QByteArray charset = type.charset;
    if (charset.isEmpty())
        charset = type.essence == "application/json" ? QByteArray("utf-8") : QByteArray("latin1");
    // Stateless makes a sequence cut off at the end of the body an error instead of holding it for
    // a next call.
    QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid() || charset == "latin1" || charset == "iso-8859-1")
        return QString::fromLatin1(body);
    return decodeStrictly(decoder, body, charset);
}
