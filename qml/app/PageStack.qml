import QtQuick
import QtQuick.Controls
import Korvex
import Korvex.Account
import Korvex.Routes
import Korvex.Settings
import Korvex.Lock
import Korvex.SpeedTest
import Korvex.Support

// The screens pushed over the main screen, as Navigation lists them, each
// covering it until it goes back. Empty (and out of the way) while none is
// shown. A new pushed screen is one entry here.
StackView {
    id: stack
    objectName: "pageStack"
    visible: depth > 0

    function component(screen) {
        switch (screen) {
        case Navigation.SetupWizard: return setupWizard
        case Navigation.SpeedTest: return speedTest
        case Navigation.RoutingRules: return routingRules
        case Navigation.SecuritySettings: return securitySettings
        case Navigation.Logs: return logs
        case Navigation.Support: return support
        case Navigation.SupportTickets: return supportTickets
        case Navigation.TicketThread: return ticketThread
        case Navigation.Licenses: return licenses
        case Navigation.LicenseText: return licenseText
        case Navigation.AuthMethods: return authMethods
        case Navigation.Subscription: return subscription
        case Navigation.Referral: return referral
        case Navigation.ReferralStats: return referralStats
        case Navigation.Usage: return usage
        case Navigation.Devices: return devices
        case Navigation.Sessions: return sessions
        default: return null
        }
    }

    Connections {
        target: Navigation
        function onPushed(screen, properties) {
            const shown = stack.component(screen)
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

    Component {
        id: setupWizard
        SetupWizard {}
    }

    Component {
        id: speedTest
        SpeedTestScreen {}
    }

    Component {
        id: routingRules
        RoutingRulesScreen {}
    }

    Component {
        id: securitySettings
        SecuritySettingsScreen {}
    }

    Component {
        id: logs
        LogScreen {}
    }

    Component {
        id: support
        SupportScreen {}
    }

    Component {
        id: supportTickets
        SupportTicketsScreen {}
    }

    Component {
        id: ticketThread
        TicketThreadScreen {}
    }

    Component {
        id: licenses
        LicensesScreen {}
    }

    Component {
        id: licenseText
        LicenseTextScreen {}
    }

    Component {
        id: authMethods
        AuthMethodsScreen {}
    }

    Component {
        id: subscription
        SubscriptionScreen {}
    }

    Component {
        id: referral
        ReferralScreen {}
    }

    Component {
        id: referralStats
        ReferralStatsScreen {}
    }

    Component {
        id: usage
        StatsScreen {}
    }

    Component {
        id: devices
        DevicesScreen {}
    }

    Component {
        id: sessions
        SessionsScreen {}
    }
}
