import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The last payments, as many as the model keeps, each with its amount,
// provider, date and status.
KorvexCard {
    id: card
    objectName: "paymentsCard"
    required property PaymentListModel payments

    padding: 18

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        CardHeading {
            iconName: "receipt"
            text: qsTrId("subscriptionHistory")
        }

        MutedText {
            objectName: "paymentsEmpty"
            visible: rows.count === 0
            text: qsTrId("subscriptionHistoryEmpty")
        }

        Repeater {
            id: rows
            objectName: "paymentRows"
            model: card.payments
            delegate: RowLayout {
                id: row
                required property string amount
                required property string detail
                required property string statusText
                required property int statusKind
                // qmllint disable unqualified
                readonly property color tone: statusKind === PaymentListModel.Succeeded ? KorvexTheme.primary
                                            : statusKind === PaymentListModel.Refunded ? KorvexTheme.orange
                                            : statusKind === PaymentListModel.Failed ? KorvexTheme.error
                                            : KorvexTheme.textOnSurfaceVariant
                readonly property string icon: statusKind === PaymentListModel.Succeeded ? "check-circle"
                                             : statusKind === PaymentListModel.Refunded ? "replay"
                                             : statusKind === PaymentListModel.Failed ? "cancel" : "hourglass"
                // qmllint enable unqualified
                Layout.fillWidth: true
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: amount + ", " + detail + ", " + statusText

                IconImage {
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    sourceSize.width: 44
                    sourceSize.height: 44
                    source: "qrc:/qt/qml/Korvex/icons/" + row.icon + ".svg"
                    color: row.tone
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: row.amount
                        color: KorvexTheme.textOnSurface
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: 15
                        font.weight: Font.Bold
                    }
                    Text {
                        Layout.fillWidth: true
                        // Mirrored to the reading side, whatever the script.
                        horizontalAlignment: Text.AlignLeft
                        text: row.detail
                        elide: Text.ElideRight
                        color: KorvexTheme.textOnSurfaceVariant
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                    }
                }
                Text {
                    text: row.statusText
                    color: row.tone
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.smallSize
                    font.weight: Font.Bold
                }
            }
        }
    }
}
