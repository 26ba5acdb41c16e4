#pragma once

#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "engine/korvex_bridge.h"
#include "support/fake_clock.h"
#include "support/fake_engine.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/support_provider.h"
#include "tunnel/tunnel_provider.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

// A signed-in account model over a scripted account server, an empty tunnel
// model over a fake engine, the support front over both, and the English
// catalog, so texts read as users see them. The server answers the account's
// own start-up requests (profile, catalog) by itself; tests add their routes.
class TicketFixture
{
public:
    static constexpr const char *userAgent = "korvex-linux/4.5.6";

    TicketFixture();
    ~TicketFixture();

    // Loads the account with a stored session; false when it did not sign in.
    bool signIn();
    // A log of `lines` numbered lines; the support front reads it.
    void writeLog(int lines);

    // The requests to the support endpoints, in order.
    QList<RecordedRequest> supportRequests() const;

    QTemporaryDir dir;
    ScriptedHttpServer server;
    FakeClock clock;
    MemoryPreferenceStore prefs;
    MemorySecureStore secure;
    MemoryDataProtection protection;
    FakeEngine engine;
    std::unique_ptr<KorvexBridge> bridge;
    std::unique_ptr<DeviceIdService> deviceIds;
    std::unique_ptr<AccountProvider> account;
    std::unique_ptr<TunnelProvider> tunnel;
    std::unique_ptr<SupportProvider> support;
    QString logPath;
    // The profile /v1/me answers with.
    QByteArray profile = R"({"account_id":"acc-1","email":"ann@example.org","plan":"pro"})";

private:
    QTranslator _english;
};
