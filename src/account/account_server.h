#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class AccountPreferences;
class AccountService;

// The account server this client talks to. The build names it; the stored
// URL only tells whether the build changed, because a session belongs to the
// server that issued it.
class AccountServer
{
public:
    static constexpr const char *kUrlKey = "korvex.account.server_url";

    // `preferences` must outlive this object.
    AccountServer(AccountPreferences &preferences, QString defaultUrl, QString userAgent,
                  std::chrono::milliseconds requestHeadLimit);

    const std::optional<QString> &url() const { return _url; }
    QString defaultUrl() const { return _defaultUrl; }
    // The site beside the API: the URL without its "/api" ending.
    QString webOrigin() const;

    // Reads the stored URL; the build's default, when it names one, takes
    // its place.
    void load();
    bool usesDefault() const { return _defaultUrl.trimmed() == _url; }
    // Stores the build's default (which may be empty) as the URL.
    void useDefault();
    // A client of the current URL, or null while there is none.
    std::shared_ptr<AccountService> makeService() const;

private:
    AccountPreferences &_preferences;
    QString _defaultUrl;
    QString _userAgent;
    std::chrono::milliseconds _requestHeadLimit;
    std::optional<QString> _url;
};
