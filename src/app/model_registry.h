#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QQmlEngine;
struct QMetaObject;

// The long-lived models as the screens of one QML engine see them.
//
// The app (or a screen test) attaches one registry to its engine before any
// QML is loaded and provides each model to it, either built already or as a
// factory that runs on first use. Each model reaches QML as a singleton of
// the Korvex module through a small foreign wrapper in singletons/ whose
// create() asks the registry of the calling engine:
//
//     struct TunnelProviderSingleton {
//         Q_GADGET
//         QML_FOREIGN(TunnelProvider)
//         QML_NAMED_ELEMENT(TunnelProvider)
//         QML_SINGLETON
//     public:
//         static TunnelProvider *create(QQmlEngine *qml, QJSEngine *)
//         { return ModelRegistry::require<TunnelProvider>(qml); }
//     };
//
// The registry never owns the models: the app does, and they outlive every
// engine. Keeping the lookup per engine (no process-wide instance) lets each
// test build its own models over fake stores.
class ModelRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QObject *()>;

    // Becomes a child of the engine, which is how of() finds it again.
    explicit ModelRegistry(QQmlEngine *engine);

    static ModelRegistry *of(QQmlEngine *engine);

    template <class Model>
    void provide(Model *model)
    {
        _provide(&Model::staticMetaObject, model);
    }

    // The factory runs once, on the first get(); the caller keeps ownership
    // of what it builds (parent it to the app).
    template <class Model>
    void provideLazily(std::function<Model *()> factory)
    {
        _provideLazily(&Model::staticMetaObject, [factory] { return static_cast<QObject *>(factory()); });
    }

    template <class Model>
    Model *get()
    {
        return static_cast<Model *>(_get(&Model::staticMetaObject));
    }

    // For singleton wrappers: a screen that asks for a model nobody provided
    // is a composition fault, reported loudly instead of a null singleton.
    template <class Model>
    static Model *require(QQmlEngine *engine)
    {
        return static_cast<Model *>(_require(engine, &Model::staticMetaObject));
    }

private:
    struct Entry
    {
        QPointer<QObject> model;
        Factory factory;
    };

    void _provide(const QMetaObject *type, QObject *model);
    void _provideLazily(const QMetaObject *type, Factory factory);
    QObject *_get(const QMetaObject *type);
    static QObject *_require(QQmlEngine *engine, const QMetaObject *type);

    QHash<const QMetaObject *, Entry> _entries;
};
