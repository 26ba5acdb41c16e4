pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Qr
import Korvex.Connect

// Page 0 of the main screen: the tunnel state around the power button, the
// connection's uptime and traffic, and the selected server. Its QR import
// takes a server link or approves another device's QR sign-in.
Item {
    id: page
    objectName: "connectScreen"

    readonly property bool wide: Window.width >= 720
    readonly property int tunnelState: TunnelProvider.state
    // The linter of this Qt release cannot reach the TunnelState enum (a
    // gadget's, exported under an upper-case name); the engine does.
    // qmllint disable unqualified
    readonly property bool connected: tunnelState === TunnelState.Connected
    // qmllint enable unqualified

    // The selected configuration.
    readonly property string activeServer: TunnelProvider.activeServer
    readonly property string activeTransport: TunnelProvider.activeTransport
    readonly property string activeSni: TunnelProvider.activeSni
    readonly property string activeHost: TunnelProvider.activeHost
    // Where the selected server sits in the account's location catalog.
    readonly property var locationPath: TunnelProvider.hasSelection && AccountProvider.signedIn
                                        && AccountProvider.hasLocations
                                        ? LocationLookup.pathOf(AccountProvider, activeServer) : null
    readonly property string countryCode: locationPath ? locationPath.countryCode : ""
    readonly property string cityName: locationPath ? locationPath.cityName : ""

    readonly property alias messages: messages
    // The screens the QR import opens over the window.
    readonly property alias cover: cover

    // Advanced by the ticker; the uptime text is bound to it.
    property date now: new Date()

    function powerPressed() {
        if (TunnelProvider.hasSelection)
            TunnelProvider.toggle()
        else
            Navigation.goTo(Navigation.Routes)
    }

    // Reads a code and does what it asks; each step checks that the page is
    // still there, since the user may have moved on meanwhile.
    function scanQr() {
        // qmllint disable unqualified
        cover.open(scannerScreen, { mode: QrScanner.Either }).then(text => {
            if (page && text)
                page.openCode(text, false)
        })
        // qmllint enable unqualified
    }

    // Takes the next link the desktop opened the client with, once no other
    // screen covers the page, and asks about it like a scanned code.
    function openNextLink() {
        if (cover.shown === null && LinkInbox.pending)
            openCode(LinkInbox.take(), true)
    }

    // A code from outside (a link opened on the desktop) adds its server only
    // once the user confirms it here; a scanned one was the user's own doing.
    function openCode(text, fromOutside) {
        // qmllint disable unqualified
        const found = QrImport.read(text)
        const invalid = fromOutside ? qsTrId("linkInvalid") : qsTrId("scanQrInvalid")
        switch (found.kind) {
        case QrImport.LoginCode:
            page.approveSignIn(found.nonce)
            break
        case QrImport.ServerLink:
            if (!fromOutside) {
                page.importServer(found.config, qsTrId("scanQrSuccess"), invalid)
                break
            }
            cover.open(linkImportScreen, { server: found.config.server }).then(confirmed => {
                if (page && confirmed === true)
                    page.importServer(found.config, qsTrId("linkImportSuccess"), invalid)
            })
            break
        case QrImport.OtherCode:
            messages.show(invalid)
            break
        default:
            messages.show(invalid + ": " + found.error)
        }
        // qmllint enable unqualified
    }

    function importServer(config, success, invalid) {
        TunnelProvider.addConfig(config).then(() => {
            if (page)
                messages.show(success)
        }, error => {
            if (page)
                messages.show(invalid + ": " + error)
        })
    }

    function approveSignIn(nonce) {
        if (!AccountProvider.signedIn) {
            messages.show(qsTrId("qrApproveNeedLogin"))
            return
        }
        cover.open(approveScreen, { nonce: nonce }).then(approved => {
            if (page && approved === true)
                messages.show(qsTrId("qrApproveSuccess"))
        })
    }

    ScreenCover {
        id: cover
        onShownChanged: nextLink.restart()
    }

    // Once a closing screen has gone and handed back its answer, not while
    // the cover is still busy with it.
    Timer {
        id: nextLink
        interval: 0
        onTriggered: page.openNextLink()
    }

    Connections {
        target: LinkInbox
        function onPendingChanged() { page.openNextLink() }
    }

    Component.onCompleted: openNextLink()

    // The screens the cover opens, by address: compiled on first use, so
    // the camera's multimedia stack stays unloaded until someone scans.
    readonly property url linkImportScreen: "qrc:/qt/qml/Korvex/Connect/LinkImportConfirmScreen.qml"
    readonly property url scannerScreen: "qrc:/qt/qml/Korvex/Qr/QrScannerScreen.qml"
    readonly property url approveScreen: "qrc:/qt/qml/Korvex/Qr/QrApproveConfirmScreen.qml"

    // Screen readers hear the state change wherever the focus is, and why
    // it failed (the strip of the other pages says the same).
    Announcer {
        // qmllint disable unqualified
        text: page.tunnelState === TunnelState.Error && TunnelProvider.lastError.length > 0
              ? TunnelProvider.statusText + ": " + TunnelProvider.errorText
              : TunnelProvider.statusText
        // qmllint enable unqualified
    }

    // The uptime ticker exists only while connected.
    Timer {
        objectName: "uptimeTicker"
        interval: 1000
        repeat: true
        running: page.connected
        triggeredOnStart: true
        onTriggered: page.now = new Date()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 12
        anchors.bottomMargin: 20
        spacing: 12

        ConnectHeader {
            Layout.fillWidth: true
            wide: page.wide
            onScanQr: page.scanQr()
            onSetupAssistant: Navigation.push(Navigation.SetupWizard)
        }

        KillSwitchWarningBanner {
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            Layout.alignment: Qt.AlignHCenter
        }

        UpdateBanner {
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            Layout.alignment: Qt.AlignHCenter
        }

        TrustCard {
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Layout.alignment: Qt.AlignHCenter
            visible: TunnelProvider.hasSelection
            host: page.activeHost
            transport: page.activeTransport
            countryCode: page.countryCode
            cityName: page.cityName
            trafficLog: page.locationPath ? page.locationPath.trafficLog === true : false
            latency: TunnelProvider.activeLatency
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: centre.implicitHeight

            ColumnLayout {
                id: centre
                anchors.centerIn: parent
                spacing: 14

                PowerButton {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 8
                    tunnelState: page.tunnelState
                    stateText: TunnelProvider.statusText
                    onClicked: page.powerPressed()
                }

                Label {
                    objectName: "statusLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: TunnelProvider.statusText
                    // qmllint disable unqualified
                    color: page.tunnelState === TunnelState.Connected ? KorvexTheme.primary
                         : page.tunnelState === TunnelState.Error ? KorvexTheme.error
                         : page.tunnelState === TunnelState.Disconnected ? KorvexTheme.textOnSurfaceVariant
                         : KorvexTheme.amber
                    // qmllint enable unqualified
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                SessionStats {
                    Layout.alignment: Qt.AlignHCenter
                    connected: page.connected
                    connectedSince: TunnelProvider.connectedSince
                    hasStats: TunnelProvider.hasStats
                    // The linter of this Qt release has no type for 64-bit counters.
                    // qmllint disable
                    bytesUp: TunnelProvider.stats.bytesUp
                    bytesDown: TunnelProvider.stats.bytesDown
                    // qmllint enable
                    now: page.now
                }
            }
        }

        InviteChip {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 340
            visible: AccountProvider.signedIn
        }

        LocationChip {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 340
            hasSelection: TunnelProvider.hasSelection
            countryCode: page.countryCode
            cityName: page.cityName
            sni: page.activeSni
            onClicked: Navigation.goTo(Navigation.Routes)
        }
    }

    TransientMessages {
        id: messages
    }
}
