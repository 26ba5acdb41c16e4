import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// What the selected server is: exit host and place, protocol, ping and the
// server's logging promise.
KorvexCard {
    id: card
    objectName: "trustCard"

    // The selected configuration's host, as the tunnel model reads it.
    required property string host
    required property string transport
    // The location path's country code and city name, "" when unknown.
    required property string countryCode
    required property string cityName
    required property bool trafficLog
    // The latency in ms; undefined while unknown.
    required property var latency

    // 104 as a rule; more where a language's captions are longer, up to a
    // limit that leaves the values their room on a narrow card. It depends
    // on the captions alone, never on the card's width, which depends on it.
    readonly property real labelWidth: Math.min(Math.max(104, exitRow.labelImplicitWidth, cityRow.labelImplicitWidth,
                                                         protocolRow.labelImplicitWidth, pingRow.labelImplicitWidth,
                                                         logsRow.labelImplicitWidth),
                                                150)

    padding: 16

    ColumnLayout {
        width: parent.width
        spacing: 8

        TrustRow {
            id: exitRow
            objectName: "trustExit"
            labelWidth: card.labelWidth
            label: qsTrId("trustExit")
            value: (card.countryCode.length > 0 ? card.countryCode + " · " : "") + card.host
        }
        TrustRow {
            id: cityRow
            objectName: "trustCity"
            labelWidth: card.labelWidth
            visible: card.cityName.length > 0
            label: qsTrId("trustCity")
            value: card.cityName
        }
        TrustRow {
            id: protocolRow
            objectName: "trustProtocol"
            labelWidth: card.labelWidth
            label: qsTrId("trustProtocol")
            value: card.transport + " · " + qsTrId("trustAdaptive")
        }
        TrustRow {
            id: pingRow
            objectName: "trustPing"
            labelWidth: card.labelWidth
            readonly property bool known: card.latency !== undefined && card.latency !== null
            label: qsTrId("trustPing")
            value: !known ? "…" : card.latency > 0 ? qsTrId("trustPingMs").arg(card.latency) : "---"
            valueColor: !known ? KorvexTheme.textOnSurfaceVariant
                               : card.latency <= 0 ? KorvexTheme.error
                                                   : card.latency < 200 ? KorvexTheme.primary
                                                                        : KorvexTheme.amber
        }
        TrustRow {
            id: logsRow
            objectName: "trustLogs"
            labelWidth: card.labelWidth
            label: qsTrId("trustServerLogs")
            value: card.trafficLog ? qsTrId("trustLogsKept") : qsTrId("trustNoLogs")
            valueColor: card.trafficLog ? KorvexTheme.error : KorvexTheme.primary
        }
    }
}
