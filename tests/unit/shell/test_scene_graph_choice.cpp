#include "shell/scene_graph_choice.h"
#include "support/test_class.h"

#include <QTest>

class TestSceneGraphChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheSceneGraph_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QVariant>("renderer");
        QTest::addColumn<int>("backend");
        const int software = int(SceneGraphChoice::Backend::Software);
        const int byDefault = int(SceneGraphChoice::Backend::Default);
        const int hardware = int(SceneGraphChoice::Backend::Hardware);
        const QVariant llvmpipe(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
        const QVariant gpu(QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));

        QTest::newRow("llvmpipe: software") << "" << "" << llvmpipe << software;
        QTest::newRow("softpipe: software") << "" << "" << QVariant("softpipe") << software;
        QTest::newRow("swrast: software") << "" << "" << QVariant("Mesa swrast") << software;
        QTest::newRow("Windows without driver") << "" << "" << QVariant("GDI Generic") << software;
        QTest::newRow("a real GPU: default") << "" << "" << gpu << byDefault;
        QTest::newRow("no OpenGL at all: software") << "" << "" << QVariant() << software;
        QTest::newRow("environment wins over detection") << "" << "QT_QUICK_BACKEND=opengl" << llvmpipe
                                                         << byDefault;
        QTest::newRow("RHI environment wins too") << "" << "QSG_RHI_BACKEND=opengl" << llvmpipe << byDefault;
        QTest::newRow("command line hardware wins") << "hardware" << "" << llvmpipe << hardware;
        QTest::newRow("command line software wins") << "software" << "QT_QUICK_BACKEND=rhi" << gpu << software;
    }
    void choosesTheSceneGraph()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, environment);
        QFETCH(QVariant, renderer);
        QFETCH(int, backend);

        QProcessEnvironment env;
        if (!environment.isEmpty())
            env.insert(environment.section('=', 0, 0), environment.section('=', 1));
        const std::optional<SceneGraphChoice::Backend> chosen = SceneGraphChoice::explicitChoice(commandLine, env);
        // An explicit choice spares the probe (a child process with a GL context).
        QCOMPARE(chosen.has_value(), !commandLine.isEmpty() || !environment.isEmpty());
        const SceneGraphChoice::Backend decided = chosen.value_or(SceneGraphChoice::fromRenderer(
            renderer.isValid() ? std::optional<QString>(renderer.toString()) : std::nullopt));
        QCOMPARE(int(decided), backend);
    }
};

KORVEX_TEST_GUILESS_MAIN(TestSceneGraphChoice)
#include "test_scene_graph_choice.moc"
