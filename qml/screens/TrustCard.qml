import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// What the selected server is: exit host and place, protocol, ping and the
// server's logging promise. Its texts are fixed English/Russian pairs.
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

    readonly property bool ru: LocaleProvider.russianUi
    readonly property string host: {
        const colon = server.indexOf(":")
        return colon < 0 ? server : server.substring(0, colon)
    }

    function pair(en, russian) {
        return ru ? russian : en
    }

    padding: 16

    ColumnLayout {
        width: parent.width
        spacing: 8

        TrustRow {
            objectName: "trustExit"
            label: card.pair("Exit", "Выход")
            value: (card.countryCode.length > 0 ? card.countryCode + " · " : "") + card.host
        }
        TrustRow {
            objectName: "trustCity"
            visible: card.cityName.length > 0
            label: card.pair("City", "Город")
            value: card.cityName
        }
        TrustRow {
            objectName: "trustProtocol"
            label: card.pair("Protocol", "Протокол")
            value: card.transport + " · " + card.pair("adaptive", "адаптивный")
        }
        TrustRow {
            objectName: "trustPing"
            readonly property bool known: card.latency !== undefined && card.latency !== null
            label: card.pair("Ping", "Пинг")
            value: !known ? "…" : card.latency > 0 ? card.latency + " " + card.pair("ms", "мс") : "---"
            valueColor: !known ? KorvexTheme.textOnSurfaceVariant
                               : card.latency <= 0 ? KorvexTheme.error
                                                   : card.latency < 200 ? KorvexTheme.primary
                                                                        : KorvexTheme.amber
        }
        TrustRow {
            objectName: "trustLogs"
            label: card.pair("Server logs", "Логи сервера")
            value: card.trafficLog ? card.pair("kept", "ведутся") : card.pair("no logs", "не ведём")
            valueColor: card.trafficLog ? KorvexTheme.error : KorvexTheme.primary
        }
    }
}
