#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QTranslator>

class KorvexBridge;
class ModelRegistry;
class QQuickWindow;

// The root of the running client: composes the long-lived models, hands
// them to the QML module and shows the root window.
class KorvexApp : public QObject
{
    Q_OBJECT

public:
    explicit KorvexApp(KorvexBridge &bridge, QObject *parent = nullptr);

    // Loads the root window; false when the QML could not be built.
    bool show();
    QQuickWindow *window() const;
    ModelRegistry &registry() const;

private:
    void _installTranslations();
    void _loadFonts();

    KorvexBridge &_bridge;
    QTranslator _translator;
    QQmlApplicationEngine _engine;
    ModelRegistry *_registry; // a child of _engine
};
