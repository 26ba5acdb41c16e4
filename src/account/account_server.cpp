/*
 * Picks the account server's URL from the build's default and the stored preference, and makes
 * service clients for it.
 */
#include "account/account_server.h"

#include "account/account_preferences.h"
#include "account/account_service.h"
#include "account/user_agent_client.h"

namespace {

const QLatin1String apiSuffix("/api");

} // namespace

AccountServer::AccountServer(AccountPreferences &preferences, QString defaultUrl,
                             QString userAgent, std::chrono::milliseconds requestHeadLimit)
    : _preferences(preferences)
    , _defaultUrl(std::move(defaultUrl))
    , _userAgent(std::move(userAgent))
    , _requestHeadLimit(requestHeadLimit)
{
}

QString AccountServer::webOrigin() const
{
    QString origin = _url.value_or(_defaultUrl);
    // Only an exact ending is cut: "/api" loses its four characters, while "/api/" stays as it is.
    if (origin.endsWith(apiSuffix, Qt::CaseSensitive))
        origin.chop(apiSuffix.size());
    return origin;
}

void AccountServer::load()
{
    _url = _preferences.text(kUrlKey);
    const QString buildDefault = _defaultUrl.trimmed();
    // An empty default leaves the stored URL in force; a different one replaces it and is saved,
    // so the next load finds them equal.
    if (!buildDefault.isEmpty() && buildDefault != _url) {
        _url = buildDefault;
        _preferences.setText(kUrlKey, buildDefault);
    }
}

void AccountServer::useDefault()
{
    const QString buildDefault = _defaultUrl.trimmed();
    _url = buildDefault;
    _preferences.setText(kUrlKey, buildDefault);
}

std::shared_ptr<AccountService> AccountServer::makeService() const
{
    // The URL can be set but empty, as useDefault() stores an empty default too.
    if (!_url || _url->isEmpty())
        return nullptr;
    auto client = std::make_shared<UserAgentClient>(_userAgent, _requestHeadLimit);
    return std::make_shared<AccountService>(*_url, std::move(client));
}
