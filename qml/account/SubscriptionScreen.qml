import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Account

// The subscription as the server reports it, a promo code to redeem and
// the last payments; the billing itself happens on the website, reached
// signed in through a one-time hand-off.
AreaPage {
    id: screen
    objectName: "subscriptionScreen"
    title: qsTrId("subscription")

    readonly property alias subscription: subscription
    readonly property alias promo: promo

    loading: subscription.loading
    onRefresh: subscription.reload()

    SubscriptionModel {
        id: subscription
        account: AccountProvider
        onMessage: text => screen.messages.show(text, 6000)
    }

    Component.onCompleted: subscription.reload()

    SubscriptionStatusCard {
        Layout.fillWidth: true
        model: subscription
    }
    PromoCard {
        id: promo
        Layout.fillWidth: true
        model: subscription
    }
    PaymentsCard {
        Layout.fillWidth: true
        payments: subscription.payments
    }
}
