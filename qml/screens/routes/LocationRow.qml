import QtQuick
import Korvex

// One row of the country list: a country's header or one of its servers,
// drawn as a slice of the country's card (CardFrame).
Item {
    id: row
    required property int index
    required property string kind
    required property string countryCode
    required property string countryName
    required property int nodeCount
    required property int bestScore
    required property int bestLatency
    required property bool countrySelected
    required property bool emphasised
    required property bool canExpand
    required property bool expanded
    required property bool cardEnd
    required property string serverId
    required property string serverTitle
    required property string cityName
    required property string law
    required property int score
    required property bool hasLatency
    required property int latency
    required property bool serverSelected

    // A tap on the country's header, or on one of its servers.
    signal countryTapped(int index)
    signal serverTapped(int index)
    signal toggleRequested(string countryCode)

    readonly property bool isCountry: kind === "country"
    readonly property int cardGap: 10

    objectName: isCountry ? "country_" + countryCode : "server_" + serverId
    implicitHeight: (isCountry ? header.implicitHeight : server.implicitHeight) + (cardEnd ? cardGap : 0)

    CardFrame {
        anchors.fill: parent
        anchors.bottomMargin: row.cardEnd ? row.cardGap : 0
        first: row.isCountry
        last: row.cardEnd
        emphasised: row.emphasised
    }

    CountryCard {
        id: header
        objectName: "countryHeader"
        width: parent.width
        visible: row.isCountry
        code: row.countryCode
        name: row.countryName
        nodeCount: row.nodeCount
        bestScore: row.bestScore
        bestLatency: row.bestLatency
        selected: row.countrySelected
        canExpand: row.canExpand
        expanded: row.expanded
        onClicked: row.countryTapped(row.index)
        onToggleRequested: row.toggleRequested(row.countryCode)
    }

    ServerRow {
        id: server
        objectName: "serverButton"
        width: parent.width
        visible: !row.isCountry
        title: row.serverTitle
        cityName: row.cityName
        law: row.law
        score: row.score
        hasLatency: row.hasLatency
        latency: row.latency
        selected: row.serverSelected
        onClicked: row.serverTapped(row.index)
    }
}
