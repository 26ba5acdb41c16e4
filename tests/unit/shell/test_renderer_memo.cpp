#include "shell/renderer_memo.h"
#include "shell/scene_graph_choice.h"
#include "support/test_class.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kKey = QStringLiteral("key-of-this-host");
const QString kProbed = QStringLiteral("Probed GPU");
const QString kRemembered = QStringLiteral("Remembered GPU");

// Stands in for the client run with the probe argument: counts its runs and
// answers as told (exit 0 with a name, 1 for no OpenGL, anything else fails).
QString writeProbe(const QString &folder, int exitCode)
{
    const QString path = folder + QStringLiteral("/probe");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral("#!/bin/sh\necho run >> '%1/runs'\necho '%2'\nexit %3\n")
                     .arg(folder, kProbed).arg(exitCode).toUtf8());
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

int probeRuns(const QString &folder)
{
    QFile runs(folder + QStringLiteral("/runs"));
    return runs.open(QIODevice::ReadOnly) ? int(runs.readAll().count('\n')) : 0;
}

QVariant asVariant(const std::optional<QString> &renderer)
{
    return renderer ? QVariant(*renderer) : QVariant();
}

} // namespace

class TestRendererMemo : public QObject
{
    Q_OBJECT

private slots:
    // What the file holds before the start decides whether the child runs.
    void probesOnlyWhenTheMemoDoesNotAnswer_data()
    {
        QTest::addColumn<QByteArray>("fileBefore"); // "" : no file; "memo:<key>": remembered for key
        QTest::addColumn<int>("probeExitCode");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QVariant>("renderer");
        QTest::addColumn<QVariant>("recalledAfter"); // invalid: nothing remembered afterwards

        const QVariant probed(kProbed), remembered(kRemembered), none;
        QTest::newRow("no memo yet: probes and remembers") << QByteArray() << 0 << 1 << probed << probed;
        QTest::newRow("same key: no probe") << QByteArray("memo:same") << 0 << 0 << remembered << remembered;
        QTest::newRow("changed key: probes again") << QByteArray("memo:other") << 0 << 1 << probed << probed;
        QTest::newRow("corrupt file: probes and rewrites") << QByteArray("{\"key\": \"key-of-th") << 0 << 1
                                                           << probed << probed;
        QTest::newRow("no OpenGL is remembered too") << QByteArray() << 1 << 1 << none << QVariant(QString());
        QTest::newRow("a failed probe is not remembered") << QByteArray() << 3 << 1 << none << none;
    }
    void probesOnlyWhenTheMemoDoesNotAnswer()
    {
        QFETCH(QByteArray, fileBefore);
        QFETCH(int, probeExitCode);
        QFETCH(int, runs);
        QFETCH(QVariant, renderer);
        QFETCH(QVariant, recalledAfter);

        QTemporaryDir folder;
        const QString memoPath = folder.path() + QStringLiteral("/cache/opengl-renderer.json");
        const RendererMemo memo(memoPath);
        if (fileBefore == "memo:same")
            QVERIFY(memo.remember(kKey, kRemembered));
        else if (fileBefore == "memo:other")
            QVERIFY(memo.remember(QStringLiteral("key-of-another-driver"), kRemembered));
        else if (!fileBefore.isEmpty()) {
            QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/cache")));
            QFile file(memoPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileBefore);
        }

        const std::optional<QString> answer =
            QCoro::waitFor(SceneGraphChoice::rendererOf(writeProbe(folder.path(), probeExitCode), memo, kKey));

        QCOMPARE(asVariant(answer), renderer);
        QCOMPARE(probeRuns(folder.path()), runs);
        const std::optional<RendererMemo::Renderer> recalled = RendererMemo(memoPath).recall(kKey);
        // A remembered "no OpenGL" reads back as a recalled, empty renderer.
        const QVariant recalledVariant = !recalled ? QVariant()
                                         : *recalled ? QVariant(**recalled)
                                                     : QVariant(QString());
        QCOMPARE(recalledVariant, recalledAfter);
    }

    void theKeyFollowsEachOfItsParts()
    {
        const QString base = RendererMemo::hostKey(QStringLiteral("xcb"), QStringLiteral(":0"), QStringLiteral("libGL 1"));
        QCOMPARE(RendererMemo::hostKey(QStringLiteral("xcb"), QStringLiteral(":0"), QStringLiteral("libGL 1")), base);
        QVERIFY(RendererMemo::hostKey(QStringLiteral("wayland"), QStringLiteral(":0"), QStringLiteral("libGL 1")) != base);
        QVERIFY(RendererMemo::hostKey(QStringLiteral("xcb"), QStringLiteral(":1"), QStringLiteral("libGL 1")) != base);
        QVERIFY(RendererMemo::hostKey(QStringLiteral("xcb"), QStringLiteral(":0"), QStringLiteral("libGL 2")) != base);
        // The parts are kept apart: moving text from one part to the next is another key.
        QVERIFY(RendererMemo::hostKey(QStringLiteral("xcb:"), QStringLiteral("0"), QStringLiteral("libGL 1")) != base);
    }
};

KORVEX_TEST_GUILESS_MAIN(TestRendererMemo)
#include "test_renderer_memo.moc"
