pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The DNS resolver sheet: the four presets, then a custom address.
BottomSheet {
    id: picker
    objectName: "dnsPicker"
    title: qsTrId("dns")

    // The resolver as it was when the sheet opened: the marked row.
    property string initial: ""

    onAboutToShow: {
        initial = TunnelProvider.dnsUpstream
        custom.text = ""
    }

    function choose(upstream) {
        TunnelProvider.setDnsUpstream(upstream)
        close()
    }

    function submitCustom() {
        const upstream = DnsPresets.customUpstream(custom.text)
        if (upstream !== null)
            TunnelProvider.setDnsUpstream(upstream)
        close()
    }

    Repeater {
        model: DnsPresets
        delegate: RadioRow {
            required property string key
            required property string upstream
            required property string label
            objectName: "dnsOption_" + key
            text: label
            selected: upstream === picker.initial
            onActivated: picker.choose(upstream)
        }
    }

    ThinDivider {
        width: parent.width
    }

    RowLayout {
        width: parent.width
        spacing: 8

        KorvexTextField {
            id: custom
            objectName: "dnsCustomField"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.topMargin: 12
            label: qsTrId("dnsCustom")
            hint: qsTrId("dnsCustomHint")
            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            onAccepted: picker.submitCustom()
        }
        IconButton {
            objectName: "dnsCustomSubmit"
            Layout.rightMargin: 16
            Layout.topMargin: 12
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            iconName: "check"
            iconColor: KorvexTheme.primary
            tip: qsTrId("dnsCustom")
            onClicked: picker.submitCustom()
        }
    }
}
