import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// What the selected server is: exit host and place, protocol, ping and the
// server's logging promise.
KorvexCard {
    id: card
    objectName: "trustCard"

    required property string server
    required property string transport
    // The location path's country code and city name, "" when unknown.
    required property string countryCode
    required property string cityName
    required property bool trafficLog
    // The latency in ms; undefined while unknown.
    required property var latency

    readonly property string host: {
        const colon = server.indexOf(":")
        return colon < 0 ? server : server.substring(0, colon)
    }

    padding: 16

    ColumnLayout {
        width: parent.width
        spacing: 8

        TrustRow {
            objectName: "trustExit"
            label: qsTrId("trustExit")
            value: (card.countryCode.length > 0 ? card.countryCode + " · " : "") + card.host
        }
        TrustRow {
            objectName: "trustCity"
            visible: card.cityName.length > 0
            label: qsTrId("trustCity")
            value: card.cityName
        }
        TrustRow {
            objectName: "trustProtocol"
            label: qsTrId("trustProtocol")
            value: card.transport + " · " + qsTrId("trustAdaptive")
        }
        TrustRow {
            objectName: "trustPing"
            readonly property bool known: card.latency !== undefined && card.latency !== null
            label: qsTrId("trustPing")
            value: !known ? "…" : card.latency > 0 ? qsTrId("trustPingMs").arg(card.latency) : "---"
            valueColor: !known ? KorvexTheme.textOnSurfaceVariant
                               : card.latency <= 0 ? KorvexTheme.error
                                                   : card.latency < 200 ? KorvexTheme.primary
                                                                        : KorvexTheme.amber
        }
        TrustRow {
            objectName: "trustLogs"
            label: qsTrId("trustServerLogs")
            value: card.trafficLog ? qsTrId("trustLogsKept") : qsTrId("trustNoLogs")
            valueColor: card.trafficLog ? KorvexTheme.error : KorvexTheme.primary
        }
    }
}
