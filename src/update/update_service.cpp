/*
 * Asks one account server for its newest release and turns the reply into an optional UpdateInfo.
 * fetchLatest builds the address from the base URL and the platform, waits for the client's
 * response and hands it to readAnswer, which tells an absent release from an unreadable body.
 */
#include "update/update_service.h"

#include "account/http_request.h"
#include "account/http_response.h"
#include "account/user_agent_client.h"
#include "update/version_order.h"
#include "util/format_error.h"

#include <QUrl>

namespace {

std::optional<UpdateInfo> readAnswer(const HttpResponse &response)
{
    // Checked before parsing, so an error page that is not JSON reads as nothing instead of
    // raising FormatError.
    if (response.status != 200)
        return std::nullopt;
    nlohmann::ordered_json decoded;
    try {
        decoded = nlohmann::ordered_json::parse(response.text().toStdString());
    } catch (const nlohmann::json::exception &) {
        throw FormatError(QStringLiteral("update answer is not JSON"));
    }
    if (!decoded.is_object())
        return std::nullopt;
    UpdateInfo info = UpdateInfo::fromJson(decoded);
    if (info.version.isEmpty())
        return std::nullopt;
    return info;
}

} // namespace

UpdateService::UpdateService(QString baseUrl, std::shared_ptr<UserAgentClient> client)
    : _baseUrl(std::move(baseUrl))
    , _client(std::move(client))
{
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::fetchLatest(QString platform) const
{
    QString base = _baseUrl;
    // All trailing slashes go, so a base ending in two of them still yields a single slash before
    // v1.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    HttpRequest request;
    // Percent-encoding keeps the platform a single path segment: a/b becomes a%2Fb.
    request.url = QUrl(base + QStringLiteral("/v1/public/updates/")
                       + QString::fromLatin1(QUrl::toPercentEncoding(platform)));
    request.headers = {{"Accept", "application/json"}};
    // The client may be dropped while the request runs; keep it alive.
    const std::shared_ptr<UserAgentClient> client = _client;
    QCoro::Task<HttpResponse> sending = client->send(std::move(request));
    const HttpResponse response = co_await std::move(sending);
    co_return readAnswer(response);
}

qint64 UpdateService::compareVersions(const QString &a, const QString &b)
{
    return VersionOrder::compare(a, b);
}
