import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Korvex
import Korvex.Widgets
import Korvex.Routes

// Where the tunnel exits: "Auto", a country, or on a paid plan one server.
// Everything measured or opened here lives only as long as the view.
Item {
    id: view
    objectName: "locationsView"

    readonly property alias controller: pageState
    readonly property string hint: pageState.paid ? qsTrId("locationsHint") : qsTrId("locationsHintFree")

    function tapAuto() {
        pageState._apply({}, qsTrId("locationAuto"))
    }

    function tapCountry(row) {
        const code = pageState.countries.countryCodeAt(row)
        pageState._apply({ country: code }, code)
    }

    function pickServer(row) {
        const choice = pageState.countries.serverChoiceAt(row)
        // The linter of this Qt release types a map's keys as missing.
        // qmllint disable
        pageState._apply({ country: choice.country, city: choice.city, server: choice.server }, choice.label)
        // qmllint enable
    }

    // Keyboard and screen-reader users move by focus. Rows exist only near
    // the visible part of the list, and the list builds and reuses them in
    // no particular order, so Tab moves between rows by their index: the
    // next row is brought into view (which builds it), then focused.
    function focusRow(index, last) {
        if (index < 0 || index >= list.count)
            return false
        list.positionViewAtIndex(index, ListView.Contain)
        const row = list.itemAtIndex(index)
        if (!row)
            return false
        row.takeFocus(last)
        return true
    }

    function tabFromRow(index, forward, from) {
        if (forward ? focusRow(index + 1, false) : focusRow(index - 1, true))
            return
        if (!forward) {
            list.positionViewAtBeginning()
            pingButtonOf(list.headerItem).forceActiveFocus(Qt.BacktabFocusReason)
            return
        }
        // Past the last row: on to what follows the list.
        let next = from.nextItemInFocusChain(true)
        while (next && next !== from && insideList(next))
            next = next.nextItemInFocusChain(true)
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }

    function insideList(item) {
        for (let at = item; at; at = at.parent)
            if (at === list.contentItem)
                return true
        return false
    }

    function pingButtonOf(header) {
        return header.pingButton
    }

    function revealFocused() {
        let row = Window.activeFocusItem
        while (row && row.parent !== list.contentItem)
            row = row.parent
        if (!row)
            return
        const index = list.indexAt(row.x, row.y + 1)
        if (index < 0)
            list.positionViewAtBeginning()
        else
            list.positionViewAtIndex(index, ListView.Contain)
    }

    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { view.revealFocused() }
    }

    LocationsController {
        id: pageState
        objectName: "locationsController"
        account: AccountProvider
        tunnel: TunnelProvider
        language: LocaleProvider.language
        onAppliesOnConnect: label => messages.show(qsTrId("locationsAppliesOnConnect").arg(label), 2000)
    }

    ListView {
        id: list
        objectName: "locationList"
        anchors.fill: parent
        clip: true
        model: pageState.countries
        reuseItems: true
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "locationScrollBar" }

        // The header and the rows reach this view's state by id. The bound
        // component pragma that would let the linter see that breaks list
        // delegates on this Qt release.
        // qmllint disable unqualified
        header: ColumnLayout {
            readonly property Item pingButton: pingButton
            width: list.width
            spacing: 12

            AutoCard {
                Layout.fillWidth: true
                selected: pageState.autoSelected
                onClicked: view.tapAuto()
            }

            Text {
                objectName: "locationHint"
                Layout.fillWidth: true
                Layout.leftMargin: 4
                text: view.hint
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            PingButton {
                id: pingButton
                pinging: pageState.pinging
                onClicked: pageState._refreshPings()
                Keys.onTabPressed: event => {
                    event.accepted = view.focusRow(0, false)
                }
            }

            BusyIndicator {
                objectName: "catalogSpinner"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                visible: pageState.catalogState === "loading"
                running: visible
            }

            ColumnLayout {
                objectName: "catalogFailed"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                visible: pageState.catalogState === "failed"
                spacing: 8
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("locationsLoadFailed")
                    color: KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.bodySize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                OutlinedButton {
                    objectName: "catalogRetry"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("retry")
                    onClicked: pageState._reload()
                }
            }

            Text {
                objectName: "catalogEmpty"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                visible: pageState.catalogState === "empty"
                text: qsTrId("locationsEmpty")
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Item { Layout.preferredHeight: 2 }
        }

        // Two kinds of rows, each with only its own controls: a row that
        // carried both kinds and hid one doubled the work of every scroll step.
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "country"
                CountryLocationRow {
                    width: ListView.view.width
                    onTabOut: (index, forward, from) => view.tabFromRow(index, forward, from)
                    onCountryTapped: index => view.tapCountry(index)
                    onToggleRequested: code => pageState.countries.toggle(code)
                }
            }
            DelegateChoice {
                roleValue: "server"
                ServerLocationRow {
                    width: ListView.view.width
                    onTabOut: (index, forward, from) => view.tabFromRow(index, forward, from)
                    onServerTapped: index => view.pickServer(index)
                }
            }
        }

        footer: Item { width: list.width; height: 16 }
        // qmllint enable unqualified
    }

    TransientMessages {
        id: messages
    }
}
