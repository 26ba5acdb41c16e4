// The tunnel models as the screens reach them: singletons of the Korvex
// module through the model registry, enums, value types and operations that
// QML can wait for.

#include "support/test_class.h"
#include "tunnel_rig.h"

#include "app/model_registry.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin is dropped unless something refers to it; without this line
// "import Korvex" would find no module.
Q_IMPORT_QML_PLUGIN(KorvexPlugin)

namespace {

// The bindings read the singletons just as a screen does. toggle() turns the operation's two
// endings into one string, "done:" with the state name or "failed:" with the error, which the test
// can poll.
const QByteArray probe = R"(
import QtQml
import Korvex

QtObject {
    property int state: TunnelProvider.state
    property bool disconnected: TunnelProvider.state === TunnelState.Disconnected
    property int rows: TunnelProvider.configs.count
    property string label: TunnelProvider.activeLabel
    property var since: TunnelProvider.connectedSince
    property real bytesDown: TunnelProvider.stats.bytesDown
    property var domains: SplitTunnelProvider.excludedDomains
    property string outcome: ""

    function toggle() {
        TunnelProvider.toggle().then(() => outcome = "done:" + TunnelProvider.stateName,
                                     (error) => outcome = "failed:" + error)
    }
}
)";

} // namespace

class TunnelQmlBindingTest : public QObject
{
    Q_OBJECT

private slots:
    void screensSeeTheModels();
};

void TunnelQmlBindingTest::screensSeeTheModels()
{
    TunnelRig rig;
    rig.addServers({QStringLiteral("edge.example:443")});
    rig.split->addExcludedDomain(QStringLiteral("bank.example"));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto *registry = new ModelRegistry(&engine);
    // Both models are provided before the component is created, because the probe's bindings read
    // the singletons during creation.
    registry->provide(rig.tunnel.get());
    registry->provide(rig.split.get());
    QQmlComponent component(&engine);
    component.setData(probe, QUrl(QStringLiteral("qrc:/probe.qml")));
    // create() leaves ownership with the caller. Declared after the engine, the view is destroyed
    // before it.
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));

    QCOMPARE(view->property("disconnected").toBool(), true);
    QCOMPARE(view->property("rows").toInt(), 1);
    QCOMPARE(view->property("label").toString(), QStringLiteral("edge.example"));
    QCOMPARE(view->property("domains").toStringList(), QStringList{"bank.example"});

    // Returns before the connect has finished, so the outcome is polled while the event loop runs.
    QMetaObject::invokeMethod(view.get(), "toggle");
    QTRY_COMPARE(view->property("outcome").toString(), QStringLiteral("done:connected"));
    QCOMPARE(view->property("state").toInt(), int(TunnelState::Connected));
    QVERIFY(view->property("since").toDateTime().isValid());

    rig.engine.queueStats({QStringLiteral(R"({"bytes_down":77,"connected":true,"conn_state":"connected"})")});
    QTRY_COMPARE(view->property("bytesDown").toDouble(), 77.0);

    // The tunnel is connected now, so the next toggle stops it, and the failure has to arrive in
    // the error callback with the engine's own words.
    rig.engine.fail(QStringLiteral("stopTunnel"), QStringLiteral("engine gone"));
    QMetaObject::invokeMethod(view.get(), "toggle");
    QTRY_COMPARE(view->property("outcome").toString(), QStringLiteral("failed:engine gone"));
    // Replaces the scripted failure, so a stop after this point is not refused.
    rig.engine.answer(QStringLiteral("stopTunnel"), QString());
}

KORVEX_TEST_MAIN(TunnelQmlBindingTest)
#include "tunnel_qml_binding_test.moc"
