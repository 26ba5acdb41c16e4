#pragma once

#include <QCoreApplication>
#include <QTest>

// Each room's unit tests link into one executable; the test classes register
// themselves here and the first argument names the class to run, so ctest
// still runs (and reports) each class as its own test. A file ends with
// KORVEX_TEST_MAIN, KORVEX_TEST_GUILESS_MAIN or KORVEX_TEST_APPLESS_MAIN where
// it would end with the QTEST_ macro of the same name.
namespace TestClass {

using Run = int (*)(int argc, char **argv);

// Registers a class at static initialisation; a name taken twice aborts.
bool add(const char *name, Run run);

// Runs the class named by argv[1] with the remaining arguments, as QTest
// would run it alone; lists the classes when the name is missing or unknown.
int runNamed(int argc, char **argv);

} // namespace TestClass

#define KORVEX_TEST_CLASS_IMPL(TestObject, ...)                                                   \
    namespace {                                                                                   \
    int korvexRun##TestObject(int argc, char **argv)                                                 \
    {                                                                                             \
        QTest::Internal::callInitMain<TestObject>();                                              \
        __VA_ARGS__                                                                               \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }                                                                                             \
    const bool korvexAdded##TestObject = TestClass::add(#TestObject, korvexRun##TestObject);      \
    }

#define KORVEX_TEST_APP(App)                                                                      \
    App app(argc, argv);                                                                          \
    app.setAttribute(Qt::AA_Use96Dpi, true);

// The file must include <QGuiApplication> for this one.
#define KORVEX_TEST_MAIN(TestObject) KORVEX_TEST_CLASS_IMPL(TestObject, KORVEX_TEST_APP(QGuiApplication))
#define KORVEX_TEST_GUILESS_MAIN(TestObject) KORVEX_TEST_CLASS_IMPL(TestObject, KORVEX_TEST_APP(QCoreApplication))
#define KORVEX_TEST_APPLESS_MAIN(TestObject) KORVEX_TEST_CLASS_IMPL(TestObject)
