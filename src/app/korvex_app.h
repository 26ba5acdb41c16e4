#pragma once

#include <QObject>
#include <QQmlApplicationEngine>

#include <QCoroTask>

#include <memory>

class AccountProvider;
class CatalogLoader;
class DataProtection;
class DesktopIntegration;
class DeviceIdService;
class KorvexBridge;
class LinkInbox;
class LocaleProvider;
class LockProvider;
class ModelRegistry;
class PolicyProvider;
class PreferenceStore;
class SecureStore;
class SplitTunnelProvider;
class SupportProvider;
class ThemeProvider;
class TunnelProvider;
class UpdateProvider;
class UserPresence;
class QQuickWindow;

// The root of the running client: composes the long-lived models, hands
// them to the QML module and shows the root window.
class KorvexApp : public QObject
{
    Q_OBJECT

public:
    // links: the links the desktop opened the client with, now and later.
    KorvexApp(KorvexBridge &bridge, LinkInbox &links, QObject *parent = nullptr);
    ~KorvexApp() override;

    // Loads the root window; false when the QML could not be built.
    bool show();
    QQuickWindow *window() const;
    // Brings the window to the front, from wherever it was: a later launch
    // asked for it.
    void raise();
    ModelRegistry &registry() const;
    // Whether the window shows the page the start settles on: the account
    // and, signed in, the lock have loaded, so the progress page has gone.
    bool startSettled() const;

signals:
    void startSettledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _loadFonts();
    void _openStores();
    void _composeTunnel();
    void _composeLock();
    void _composeDesktop();
    QCoro::Task<> _signOutForgettingPin();
    void _registerLazyModels();
    AccountProvider *_createAccountProvider();
    PolicyProvider *_createPolicyProvider();
    UpdateProvider *_createUpdateProvider();
    SupportProvider *_createSupportProvider();
    ThemeProvider *_createThemeProvider();
    LocaleProvider *_createLocaleProvider();

    KorvexBridge &_bridge;
    // The host's stores, for every model; declared first so that they
    // outlive the engine and its bindings.
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<SecureStore> _secureStore;
    std::unique_ptr<DataProtection> _dataProtection;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<UserPresence> _presence;
    QQmlApplicationEngine _engine;
    ModelRegistry *_registry; // a child of _engine

    TunnelProvider *_tunnel = nullptr;
    SplitTunnelProvider *_splitTunnel = nullptr;
    LockProvider *_lock = nullptr;
    std::unique_ptr<AccountProvider> _accountProvider;
    std::unique_ptr<CatalogLoader> _catalogLoader;
    // Last, so that it goes first: the tray reads the models, the account
    // through the registry and the catalog until its very end.
    std::unique_ptr<DesktopIntegration> _desktop;
};
