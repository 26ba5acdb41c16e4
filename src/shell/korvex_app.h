#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QTranslator>

#include <memory>

class AccountProvider;
class DataProtection;
class DeviceIdService;
class KorvexBridge;
class ModelRegistry;
class PreferenceStore;
class SecureStore;
class QQuickWindow;

// The root of the running client: composes the long-lived models, hands
// them to the QML module and shows the root window.
class KorvexApp : public QObject
{
    Q_OBJECT

public:
    explicit KorvexApp(KorvexBridge &bridge, QObject *parent = nullptr);
    ~KorvexApp() override;

    // Loads the root window; false when the QML could not be built.
    bool show();
    QQuickWindow *window() const;
    ModelRegistry &registry() const;

private:
    void _installTranslations();
    void _loadFonts();
    void _provideModels();
    AccountProvider *_createAccountProvider();

    KorvexBridge &_bridge;
    QTranslator _translator;
    // The stores outlive the models, and the models outlive the screens.
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<SecureStore> _secureStore;
    std::unique_ptr<DataProtection> _protection;
    std::unique_ptr<DeviceIdService> _deviceIds;
    std::unique_ptr<AccountProvider> _accountProvider;
    QQmlApplicationEngine _engine;
    ModelRegistry *_registry; // a child of _engine
};
