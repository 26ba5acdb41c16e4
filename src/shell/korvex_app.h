#pragma once

#include "platform/settings_preference_store.h"

#include <QObject>
#include <QQmlApplicationEngine>

#include <memory>

class CatalogLoader;
class KorvexBridge;
class LocaleProvider;
class ThemeProvider;
class ModelRegistry;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _loadFonts();
    void _registerModels();
    ThemeProvider *_createThemeProvider();
    LocaleProvider *_createLocaleProvider();

    KorvexBridge &_bridge;
    SettingsPreferenceStore _preferences;
    std::unique_ptr<CatalogLoader> _catalogLoader;
    QQmlApplicationEngine _engine;
    ModelRegistry *_registry; // a child of _engine
};
