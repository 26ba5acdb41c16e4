#include "app/model_registry.h"

#include <QJSEngine>
#include <QQmlEngine>

ModelRegistry::ModelRegistry(QQmlEngine *engine)
    : QObject(engine)
{
    setObjectName(QStringLiteral("korvex-model-registry"));
}

ModelRegistry *ModelRegistry::of(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    return engine->findChild<ModelRegistry *>(QStringLiteral("korvex-model-registry"),
                                              Qt::FindDirectChildrenOnly);
}

void ModelRegistry::_provide(const QMetaObject *type, QObject *model)
{
    // A singleton handed to QML from create() would otherwise become the
    // engine's to delete.
    QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    _entries.insert(type, Entry{model, {}});
}

void ModelRegistry::_provideLazily(const QMetaObject *type, Factory factory)
{
    _entries.insert(type, Entry{nullptr, std::move(factory)});
}

QObject *ModelRegistry::_get(const QMetaObject *type)
{
    auto it = _entries.find(type);
    if (it == _entries.end())
        return nullptr;
    if (!it->model && it->factory) {
        // Take the factory out first: a model whose construction asks for
        // itself again must not be built twice.
        const Factory factory = std::exchange(it->factory, {});
        QObject *model = factory();
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
        _entries[type].model = model;
        return model;
    }
    return it->model;
}

QObject *ModelRegistry::_require(QQmlEngine *engine, const QMetaObject *type)
{
    ModelRegistry *registry = of(engine);
    QObject *model = registry ? registry->_get(type) : nullptr;
    if (!model)
        qFatal("No %s was provided to this QML engine", type->className());
    return model;
}
