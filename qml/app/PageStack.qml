import QtQuick
import QtQuick.Controls
import Korvex

// The screens pushed over the main screen, as Navigation lists them, each
// covering it until it goes back. Empty (and out of the way) while none is
// shown. A new pushed screen is one entry here.
StackView {
    id: stack
    objectName: "pageStack"
    visible: depth > 0

    // Each screen by address: its QML is compiled when it is first pushed,
    // not with the main screen.
    function url(screen) {
        switch (screen) {
        case Navigation.SetupWizard: return "qrc:/qt/qml/Korvex/Settings/SetupWizard.qml"
        case Navigation.SpeedTest: return "qrc:/qt/qml/Korvex/SpeedTest/SpeedTestScreen.qml"
        case Navigation.RoutingRules: return "qrc:/qt/qml/Korvex/Routes/RoutingRulesScreen.qml"
        case Navigation.SecuritySettings: return "qrc:/qt/qml/Korvex/Lock/SecuritySettingsScreen.qml"
        case Navigation.Logs: return "qrc:/qt/qml/Korvex/Support/LogScreen.qml"
        case Navigation.Support: return "qrc:/qt/qml/Korvex/Support/SupportScreen.qml"
        case Navigation.SupportTickets: return "qrc:/qt/qml/Korvex/Support/SupportTicketsScreen.qml"
        case Navigation.TicketThread: return "qrc:/qt/qml/Korvex/Support/TicketThreadScreen.qml"
        case Navigation.Licenses: return "qrc:/qt/qml/Korvex/Settings/LicensesScreen.qml"
        case Navigation.LicenseText: return "qrc:/qt/qml/Korvex/Settings/LicenseTextScreen.qml"
        case Navigation.AuthMethods: return "qrc:/qt/qml/Korvex/Account/AuthMethodsScreen.qml"
        case Navigation.Subscription: return "qrc:/qt/qml/Korvex/Account/SubscriptionScreen.qml"
        case Navigation.Referral: return "qrc:/qt/qml/Korvex/Account/ReferralScreen.qml"
        case Navigation.ReferralStats: return "qrc:/qt/qml/Korvex/Account/ReferralStatsScreen.qml"
        case Navigation.Usage: return "qrc:/qt/qml/Korvex/Account/StatsScreen.qml"
        case Navigation.Devices: return "qrc:/qt/qml/Korvex/Account/DevicesScreen.qml"
        case Navigation.Sessions: return "qrc:/qt/qml/Korvex/Account/SessionsScreen.qml"
        default: return ""
        }
    }

    Connections {
        target: Navigation
        function onPushed(screen, properties) {
            const shown = stack.url(screen)
            if (shown)
                stack.push(shown, properties)
        }
        // A stack never pops its last item by itself.
        function onPopped() {
            if (stack.depth > 1)
                stack.pop()
            else
                stack.clear()
        }
        function onCleared() { stack.clear() }
    }

    // The screens go with the view that shows them.
    Component.onDestruction: Navigation.closeScreens()
}
