import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Connect

// The signed-in home: the pages and the navigation between them, a rail at
// 720 logical pixels and wider, a bottom bar below. Only the selected page
// exists; a page returned to starts afresh. Where the window is lives in
// Navigation; this file maps each of its pages to a component.
Item {
    id: screen
    objectName: "mainScreen"

    readonly property int wideBreakpoint: 720
    readonly property bool wide: width >= wideBreakpoint
    readonly property int currentPage: Navigation.page

    // The destinations this build has pages for.
    readonly property var destinations: [
        { page: Navigation.Connect, label: qsTrId("tabServers"), icon: screen.icon("server"), selectedIcon: screen.icon("server-filled") },
        { page: Navigation.Routes, label: qsTrId("tabRoutes"), icon: screen.icon("route"), selectedIcon: screen.icon("route-filled") },
        { page: Navigation.Account, label: qsTrId("tabAccount"), icon: screen.icon("person"), selectedIcon: screen.icon("person-filled") },
        { page: Navigation.Settings, label: qsTrId("tabSettings"), icon: screen.icon("gear"), selectedIcon: screen.icon("gear-filled") }
    ]
    readonly property int currentDestination: destinations.findIndex(d => d.page === currentPage)

    // A new session (after a sign-in) starts on the connect page.
    Component.onDestruction: Navigation.reset()

    // The connect page asks about links the desktop opened the client with;
    // it must be the page shown for that.
    function showWaitingLinks() {
        if (LinkInbox.pending)
            Navigation.goTo(Navigation.Connect)
    }

    Connections {
        target: LinkInbox
        function onPendingChanged() { screen.showWaitingLinks() }
    }

    function icon(name) {
        return "qrc:/qt/qml/Korvex/icons/" + name + ".svg"
    }

    function selectDestination(index) {
        Navigation.goTo(destinations[index].page)
    }

    // The tunnel's host notification texts follow the UI language.
    function pushTunnelTexts() {
        TunnelProvider.setVpnNotificationTexts({
            "text_connecting": qsTrId("connecting"),
            "text_connected": qsTrId("connected"),
            "text_killswitch_off": qsTrId("killSwitchNotificationOff"),
            "text_killswitch_on": qsTrId("killSwitchNotificationOn"),
            "text_disconnect": qsTrId("disconnect")
        })
        TunnelProvider.setBiometricConnectReason(qsTrId("biometricConnectReason"))
    }

    Component.onCompleted: {
        pushTunnelTexts()
        showWaitingLinks()
    }
    // Re-evaluated whenever the engine is retranslated.
    readonly property string languageProbe: qsTrId("connecting") + LocaleProvider.locale
    onLanguageProbeChanged: pushTunnelTexts()

    Rectangle {
        anchors.fill: parent
        color: KorvexTheme.background
    }

    NavigationRail {
        id: rail
        objectName: "navigationRail"
        visible: screen.wide
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: visible ? Math.max(196, implicitWidth) : 0
        markSource: screen.icon("mark")
        destinations: screen.destinations
        currentIndex: screen.currentDestination
        onActivated: index => screen.selectDestination(index)
    }

    Rectangle {
        id: railDivider
        visible: screen.wide
        width: visible ? 1 : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: rail.right
        color: KorvexTheme.outlineVariant
    }

    Item {
        id: content
        objectName: "pageArea"
        anchors.top: parent.top
        anchors.bottom: screen.wide ? parent.bottom : bar.top
        anchors.left: screen.wide ? railDivider.right : parent.left
        anchors.right: parent.right
        clip: true

        Loader {
            id: page
            objectName: "pageLoader"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.wide ? Math.min(860, parent.width) : parent.width
            // By address, so that only the page shown is compiled: the
            // first frame waits for the connect page alone.
            source: {
                switch (screen.currentPage) {
                case Navigation.Routes: return "qrc:/qt/qml/Korvex/Routes/RoutesScreen.qml"
                case Navigation.Account: return "qrc:/qt/qml/Korvex/Account/AccountScreen.qml"
                case Navigation.Settings: return "qrc:/qt/qml/Korvex/Settings/AppSettingsScreen.qml"
                default: return "qrc:/qt/qml/Korvex/Connect/ConnectScreen.qml"
                }
            }
        }

        ConnectionStatusBar {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            visible: screen.currentPage !== Navigation.Connect && shown
            onTapped: Navigation.goTo(Navigation.Connect)
        }
    }

    NavigationBar {
        id: bar
        objectName: "navigationBar"
        visible: !screen.wide
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? implicitHeight : 0
        destinations: screen.destinations
        currentIndex: screen.currentDestination
        onActivated: index => screen.selectDestination(index)
    }

    PageStack {
        anchors.fill: parent
    }
}
