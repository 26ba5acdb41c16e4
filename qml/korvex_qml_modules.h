#pragma once

#include <QtQml/qqmlextensionplugin.h>

// Every QML module of the client is linked statically; an executable that
// loads screens includes this once (and links korvex_qml_modules) so that
// each module registers itself. A new room adds its line here.
Q_IMPORT_QML_PLUGIN(KorvexPlugin)
Q_IMPORT_QML_PLUGIN(KorvexWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(KorvexQrPlugin)
Q_IMPORT_QML_PLUGIN(KorvexConnectPlugin)
Q_IMPORT_QML_PLUGIN(KorvexRoutesPlugin)
Q_IMPORT_QML_PLUGIN(KorvexSettingsPlugin)
Q_IMPORT_QML_PLUGIN(KorvexAccountPlugin)
Q_IMPORT_QML_PLUGIN(KorvexSpeedTestPlugin)
Q_IMPORT_QML_PLUGIN(KorvexSupportPlugin)
Q_IMPORT_QML_PLUGIN(KorvexSignInPlugin)
Q_IMPORT_QML_PLUGIN(KorvexLockPlugin)
Q_IMPORT_QML_PLUGIN(KorvexAppPlugin)
