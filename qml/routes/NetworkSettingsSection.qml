import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The network card: the DNS resolver and the IPv6 switch. IPv6 is read only
// when the tunnel starts, so it is locked while a tunnel runs or starts.
KorvexCard {
    id: section
    objectName: "networkSettingsSection"
    padding: 0

    readonly property alias dnsPicker: dnsPicker
    // The linter of this Qt release cannot reach the TunnelState enum (a
    // gadget's, exported under an upper-case name); the engine does.
    // qmllint disable unqualified
    readonly property bool ipv6Locked: TunnelProvider.state === TunnelState.Connected
                                       || TunnelProvider.state === TunnelState.Connecting
    // qmllint enable unqualified

    ColumnLayout {
        width: parent.width
        spacing: 0

        SettingLinkRow {
            objectName: "dnsRow"
            title: qsTrId("dns")
            helpBody: qsTrId("helpDnsBody")
            helpWhen: qsTrId("helpDnsWhen")
            subtitle: qsTrId("dnsDesc")
            trailing: DnsPresets.shortText(TunnelProvider.dnsUpstream)
            onClicked: dnsPicker.open()
        }
        ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
        SettingSwitchRow {
            objectName: "ipv6Row"
            title: qsTrId("disableIPv6")
            helpBody: qsTrId("helpDisableIpv6Body")
            helpWhen: qsTrId("helpDisableIpv6When")
            subtitle: section.ipv6Locked ? qsTrId("disableIPv6LockedHint") : qsTrId("disableIPv6Desc")
            value: TunnelProvider.disableIPv6
            locked: section.ipv6Locked
            onToggledTo: on => TunnelProvider.setDisableIPv6(on)
        }
    }

    DnsPicker { id: dnsPicker }
}
