import QtQuick
import Korvex

// One server of an expanded country: a middle slice of the country's card,
// or its foot for the last server.
Item {
    id: row
    required property int index
    required property bool emphasised
    required property bool cardEnd
    required property string serverId
    required property string serverTitle
    required property string cityName
    required property string law
    required property int score
    required property bool hasLatency
    required property int latency
    required property bool serverSelected

    signal serverTapped(int index)
    // Tab or Backtab leaving this row; the list moves on by index.
    signal tabOut(int index, bool forward, Item from)

    readonly property int cardGap: 10

    function takeFocus(last) {
        server.forceActiveFocus(last ? Qt.BacktabFocusReason : Qt.TabFocusReason)
    }

    objectName: "server_" + serverId
    implicitHeight: server.implicitHeight + (cardEnd ? cardGap : 0)

    CardFrame {
        anchors.fill: parent
        anchors.bottomMargin: row.cardEnd ? row.cardGap : 0
        first: false
        last: row.cardEnd
        emphasised: row.emphasised
    }

    ServerRow {
        id: server
        objectName: "serverButton"
        width: parent.width
        title: row.serverTitle
        cityName: row.cityName
        law: row.law
        score: row.score
        hasLatency: row.hasLatency
        latency: row.latency
        selected: row.serverSelected
        onClicked: row.serverTapped(row.index)
        Keys.onTabPressed: event => {
            event.accepted = true
            row.tabOut(row.index, true, server)
        }
        Keys.onBacktabPressed: event => {
            event.accepted = true
            row.tabOut(row.index, false, server)
        }
    }
}
