#include "account/web_handoff.h"

#include "util/format_error.h"

WebHandoff WebHandoff::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    const QString text = in.requiredString("handoff_url");
    if (!in.optionalTruncatedNumber("ttl_seconds"))
        throw JsonReader::TypeError("\"ttl_seconds\" is missing");
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        throw FormatError(QStringLiteral("\"handoff_url\" is not an absolute URL"));
    return WebHandoff{url};
}
