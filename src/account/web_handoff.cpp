#include "account/web_handoff.h"

#include "account/user_agent_client.h"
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
    // The account area hands this URL to the system's browser: a script, a
    // local file or any other handler must never be reached through it. The
    // rule is the one every request of this client follows.
    if (!UserAgentClient::isAllowedUrl(url))
        throw FormatError(QStringLiteral("\"handoff_url\" is not an https URL"));
    return WebHandoff{url};
}
