import QtQuick
import Korvex

// A country's header row: the top slice of its card (CardFrame), which ends
// here when the country is folded.
Item {
    id: row
    required property int index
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

    signal countryTapped(int index)
    // Tab or Backtab leaving this row; the list moves on by index.
    signal tabOut(int index, bool forward, Item from)
    signal toggleRequested(string countryCode)

    readonly property int cardGap: 10

    // Entered forwards at the header; backwards at the expand control when
    // the row shows one.
    function takeFocus(last) {
        if (last && canExpand)
            header.focusExpandControl(Qt.BacktabFocusReason)
        else
            header.forceActiveFocus(last ? Qt.BacktabFocusReason : Qt.TabFocusReason)
    }

    objectName: "country_" + countryCode
    implicitHeight: header.implicitHeight + (cardEnd ? cardGap : 0)

    CardFrame {
        anchors.fill: parent
        anchors.bottomMargin: row.cardEnd ? row.cardGap : 0
        first: true
        last: row.cardEnd
        emphasised: row.emphasised
    }

    CountryCard {
        id: header
        objectName: "countryHeader"
        width: parent.width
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
        onLeaveRequested: forward => row.tabOut(row.index, forward, header)
    }
}
