#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QTranslator>

#include <memory>

class DataProtection;
class KorvexBridge;
class ModelRegistry;
class PreferenceStore;
class SecureStore;
class SplitTunnelProvider;
class TunnelProvider;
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
    void _openStores();
    void _composeTunnel();

    KorvexBridge &_bridge;
    QTranslator _translator;
    QQmlApplicationEngine _engine;
    ModelRegistry *_registry; // a child of _engine

    // The host's stores, for every model.
    std::unique_ptr<PreferenceStore> _preferences;
    std::unique_ptr<SecureStore> _secureStore;
    std::unique_ptr<DataProtection> _dataProtection;

    TunnelProvider *_tunnel = nullptr;
    SplitTunnelProvider *_splitTunnel = nullptr;
};
