#include "account/account_provider.h"
#include "account/device_id_service.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "engine/korvex_bridge.h"
#include "shell/model_registry.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "support/memory_secure_store.h"
#include "support/scripted_http_server.h"
#include "support/fake_engine.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvexPlugin)

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The root gate over a real account model: which branch shows when.
class AuthGateTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _server->route("GET", "/v1/locations", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"countries":[]})");
        });
        _server->route("GET", "/v1/me", [](const RecordedRequest &) {
            return ScriptedResponse::json(200, R"({"account_id":"a","email":"ann@example.org"})");
        });
        _server->route("GET", "/v1/me/config", [](const RecordedRequest &) {
            return ScriptedResponse::json(500, "{}");
        });
        _prefs = std::make_unique<MemoryPreferenceStore>();
        _secure = std::make_unique<MemorySecureStore>();
        _dir = std::make_unique<QTemporaryDir>();
        _bridge = std::make_unique<KorvexBridge>(_engine);
        _deviceIds = std::make_unique<DeviceIdService>(
            *_secure, "linux", []() -> QCoro::Task<QString> { co_return QString("hw-1"); });
        _account = std::make_unique<AccountProvider>(AccountProvider::Environment{
            *_prefs, *_secure, _protection, *_bridge, *_deviceIds, "korvex-linux/test", "linux",
            _server->baseUrl().toString(), _dir->path()});
        _engineQml = std::make_unique<QQmlEngine>();
        _engineQml->addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto *registry = new ModelRegistry(_engineQml.get());
        registry->provide(_account.get());
    }

    void cleanup()
    {
        _gate.reset();
        _engineQml.reset();
        _account.reset();
    }

    void untilTheAccountHasLoadedOnlyProgressShows()
    {
        buildGate();
        QVERIFY(findItem(_gate.get(), "progressPage"));
        QVERIFY(!findItem(_gate.get(), "signedOutPage"));
        QVERIFY(!findItem(_gate.get(), "signedInBranch"));
    }

    void signedOutShowsTheSignInPage()
    {
        buildGate();
        awaitTask(_account->load());
        QVERIFY(findItem(_gate.get(), "signedOutPage"));
        QVERIFY(!findItem(_gate.get(), "progressPage"));
    }

    void signedInShowsTheSignedInBranchUntilSignOut()
    {
        SessionFileStore file(_dir->path(), _protection);
        SessionCopies copies(*_prefs, *_secure, _protection, file);
        awaitTask(copies.store(Session{"acc", "ref", QDateTime::currentDateTime().addSecs(3600)}));
        buildGate();
        awaitTask(_account->load());
        QVERIFY(findItem(_gate.get(), "signedInBranch"));
        QVERIFY(!findItem(_gate.get(), "signedOutPage"));
        _server->route("POST", "/v1/auth/logout", [](const RecordedRequest &) {
            return ScriptedResponse::json(204, "");
        });
        awaitTask(_account->logout());
        QVERIFY(findItem(_gate.get(), "signedOutPage"));
        QVERIFY(!findItem(_gate.get(), "signedInBranch"));
    }

private:
    void buildGate()
    {
        QQmlComponent component(_engineQml.get());
        component.setData("import Korvex\nAuthGate { width: 400; height: 600 }", QUrl());
        _gate.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(_gate, qPrintable(component.errorString()));
    }

    MemoryDataProtection _protection;
    FakeEngine _engine;
    std::unique_ptr<ScriptedHttpServer> _server;
    std::unique_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<MemorySecureStore> _secure;
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<KorvexBridge> _bridge;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _account;
    std::unique_ptr<QQmlEngine> _engineQml;
    std::unique_ptr<QQuickItem> _gate;
};

QTEST_MAIN(AuthGateTest)
#include "test_auth_gate.moc"
