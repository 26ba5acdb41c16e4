import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Settings

// Page 3 of the main screen: the tunnel settings, the desktop habits, appearance, the TLS
// fingerprint, diagnostics and the version. It keeps no state: every row
// shows its model and asks the model for changes.
Item {
    id: screen
    objectName: "appSettingsScreen"

    readonly property alias themePicker: themePicker
    readonly property alias languagePicker: languagePicker
    readonly property alias fingerprintPicker: fingerprintPicker

    function themeName(mode) {
        return mode === "light" ? qsTrId("themeLight") : mode === "dark" ? qsTrId("themeDark") : qsTrId("themeAuto")
    }

    FocusFollowingFlickable {
        id: flick
        objectName: "appSettingsFlick"
        anchors.fill: parent
        contentHeight: column.implicitHeight + column.y + 32

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 720)
            x: (flick.width - width) / 2
            y: 40
            spacing: 22

            PageTitle {
                objectName: "settingsTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.bottomMargin: -4
                text: qsTrId("settingsTitle")
                font.pixelSize: 28
            }

            SettingsSection {
                heading: qsTrId("connection")
                SettingSwitchRow {
                    objectName: "vpnModeRow"
                    title: qsTrId("vpnMode")
                    helpBody: qsTrId("helpVpnModeBody")
                    helpWhen: qsTrId("helpVpnModeWhen")
                    subtitle: qsTrId("vpnModeDesc")
                    value: TunnelProvider.desktopVpnEnabled
                    onToggledTo: on => TunnelProvider.desktopVpnEnabled = on
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingSwitchRow {
                    objectName: "autoConnectRow"
                    title: qsTrId("autoConnect")
                    helpBody: qsTrId("helpAutoConnectBody")
                    helpWhen: qsTrId("helpAutoConnectWhen")
                    subtitle: qsTrId("autoConnectDesc")
                    value: TunnelProvider.autoConnect
                    onToggledTo: on => TunnelProvider.setAutoConnect(on)
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingSwitchRow {
                    objectName: "autostartRow"
                    title: qsTrId("autostart")
                    helpBody: qsTrId("helpAutostartBody")
                    helpWhen: qsTrId("helpAutostartWhen")
                    subtitle: qsTrId("autostartDesc")
                    value: TunnelProvider.autostart
                    onToggledTo: on => TunnelProvider.setAutostart(on)
                }
                ErrorBanner {
                    objectName: "autostartError"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Layout.bottomMargin: visible ? 12 : 0
                    text: TunnelProvider.autostartError
                }
            }

            SettingsSection {
                heading: qsTrId("security")
                SettingSwitchRow {
                    objectName: "killSwitchRow"
                    title: qsTrId("killSwitch")
                    helpBody: qsTrId("helpKillSwitchBody")
                    helpWhen: qsTrId("helpKillSwitchWhen")
                    subtitle: qsTrId("killSwitchDesc")
                    value: TunnelProvider.killSwitch
                    onToggledTo: on => TunnelProvider.setKillSwitch(on)
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingSwitchRow {
                    objectName: "systemKillSwitchRow"
                    title: qsTrId("systemKillSwitch")
                    helpBody: qsTrId("helpSystemKillSwitchBody")
                    helpWhen: qsTrId("helpSystemKillSwitchWhen")
                    subtitle: qsTrId("systemKillSwitchDesc")
                    value: TunnelProvider.systemKillSwitch
                    onToggledTo: on => TunnelProvider.setSystemKillSwitch(on)
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingLinkRow {
                    objectName: "appLockRow"
                    title: qsTrId("lockAppLock")
                    helpBody: qsTrId("helpAppLockBody")
                    helpWhen: qsTrId("helpAppLockWhen")
                    subtitle: LockProvider.pinSet ? qsTrId("lockAppLockOn") : qsTrId("lockAppLockDesc")
                    onClicked: Navigation.push(Navigation.SecuritySettings)
                }
            }

            SettingsSection {
                heading: qsTrId("appearance")
                SettingLinkRow {
                    objectName: "themeRow"
                    title: qsTrId("theme")
                    trailing: screen.themeName(ThemeProvider.mode)
                    onClicked: themePicker.open()
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingLinkRow {
                    objectName: "languageRow"
                    title: qsTrId("language")
                    trailing: LocaleProvider.currentDisplayName
                    onClicked: languagePicker.open()
                }
            }

            SettingsSection {
                heading: qsTrId("settingsDesktop")
                SettingSwitchRow {
                    objectName: "startMinimisedRow"
                    title: qsTrId("startMinimised")
                    subtitle: DesktopPreferences.trayAvailable ? qsTrId("startMinimisedDesc")
                                                               : qsTrId("startMinimisedNoTray")
                    locked: !DesktopPreferences.trayAvailable
                    value: DesktopPreferences.startMinimised && DesktopPreferences.trayAvailable
                    onToggledTo: on => DesktopPreferences.startMinimised = on
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingSwitchRow {
                    objectName: "desktopNotificationsRow"
                    title: qsTrId("desktopNotifications")
                    subtitle: qsTrId("desktopNotificationsDesc")
                    value: DesktopPreferences.notificationsEnabled
                    onToggledTo: on => DesktopPreferences.notificationsEnabled = on
                }
            }

            SettingsSection {
                heading: qsTrId("advanced")
                SettingLinkRow {
                    objectName: "fingerprintRow"
                    title: qsTrId("fingerprintOverride")
                    helpBody: qsTrId("helpTlsFingerprintBody")
                    helpWhen: qsTrId("helpTlsFingerprintWhen")
                    subtitle: TunnelProvider.tlsFingerprintOverride.length > 0
                              ? TunnelProvider.tlsFingerprintOverride : qsTrId("fingerprintOverrideAuto")
                    onClicked: fingerprintPicker.open()
                }
                SettingLinkRow {
                    objectName: "routingRulesRow"
                    title: qsTrId("routingRulesTitle")
                    subtitle: qsTrId("routingRulesDesc")
                    onClicked: Navigation.push(Navigation.RoutingRules)
                }
            }

            SettingsSection {
                heading: qsTrId("diagnostics")
                SettingLinkRow {
                    objectName: "speedTestRow"
                    title: qsTrId("speedTest")
                    subtitle: qsTrId("speedTestDesc")
                    onClicked: Navigation.push(Navigation.SpeedTest)
                }
            }

            SettingsSection {
                heading: qsTrId("about")
                SettingLinkRow {
                    objectName: "versionRow"
                    interactive: false
                    title: qsTrId("version")
                    trailing: AppVersion.version
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                CheckUpdatesTile {}
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingLinkRow {
                    objectName: "logsRow"
                    title: qsTrId("logs")
                    subtitle: qsTrId("logsDesc")
                    onClicked: Navigation.push(Navigation.Logs)
                }
                ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
                SettingLinkRow {
                    objectName: "licensesRow"
                    title: qsTrId("licenses")
                    onClicked: Navigation.push(Navigation.Licenses)
                }
            }
        }
    }

    ThemePicker { id: themePicker }
    LanguagePicker { id: languagePicker }
    FingerprintPicker { id: fingerprintPicker }
}
