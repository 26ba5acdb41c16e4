/*
 * Checks how models are registered for a QML engine and found again by their C++ type. Each test
 * attaches a registry to an engine, and most then hand it a model, ready-made or as a factory, and
 * look it up. No state is shared between the tests.
 */
#include "app/model_registry.h"
#include "support/test_class.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QtTest>

namespace {

class FirstModel : public QObject
{
    Q_OBJECT
};

class SecondModel : public QObject
{
    Q_OBJECT
};

} // namespace

class TestModelRegistry : public QObject
{
    Q_OBJECT

private slots:
    void eachEngineFindsItsOwnRegistry();
    void providedModelsAreFoundByType();
    void lazyModelIsBuiltOnceOnFirstUse();
    void modelsStayOwnedByTheApp();
};

void TestModelRegistry::eachEngineFindsItsOwnRegistry()
{
    QQmlEngine first;
    QQmlEngine second;
    auto *registry = new ModelRegistry(&first);

    QCOMPARE(ModelRegistry::of(&first), registry);
    // The second engine has no registry, so the lookup must give null and not the first engine's
    // registry.
    QCOMPARE(ModelRegistry::of(&second), nullptr);
    QCOMPARE(ModelRegistry::of(nullptr), nullptr);
}

void TestModelRegistry::providedModelsAreFoundByType()
{
    QQmlEngine engine;
    auto *registry = new ModelRegistry(&engine);
    FirstModel first;
    registry->provide(&first);

    QCOMPARE(registry->get<FirstModel>(), &first);
    QCOMPARE(registry->get<SecondModel>(), nullptr);
}

void TestModelRegistry::lazyModelIsBuiltOnceOnFirstUse()
{
    QQmlEngine engine;
    auto *registry = new ModelRegistry(&engine);
    QObject owner;
    int built = 0;
    registry->provideLazily<SecondModel>([&] {
        ++built;
        // A model that asks for itself while being built must not recurse
        // into a second construction.
        registry->get<SecondModel>();
        auto *model = new SecondModel;
        // The parent deletes the model when the test ends, so the factory's caller need not.
        model->setParent(&owner);
        return model;
    });

    QCOMPARE(built, 0);
    SecondModel *model = registry->get<SecondModel>();
    QVERIFY(model);
    QCOMPARE(registry->get<SecondModel>(), model);
    QCOMPARE(ModelRegistry::require<SecondModel>(&engine), model);
    QCOMPARE(built, 1);
}

void TestModelRegistry::modelsStayOwnedByTheApp()
{
    QQmlEngine engine;
    auto *registry = new ModelRegistry(&engine);
    FirstModel first;
    registry->provide(&first);

    // A QML engine may garbage-collect an object without a parent once script code has received
    // it, unless C++ ownership was set. Here that would delete an object on the stack.
    QCOMPARE(QJSEngine::objectOwnership(&first), QJSEngine::CppOwnership);
}

KORVEX_TEST_MAIN(TestModelRegistry)
#include "test_model_registry.moc"
