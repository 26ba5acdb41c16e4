import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Asks for a domain that goes straight past the VPN, new or in place of one
// being edited. A text that cannot be a domain keeps the dialog open with
// what is wrong; a usable one is handed over trimmed.
Dialog {
    id: dialog
    objectName: "directDomainDialog"

    // The domain being edited; empty for a new one.
    property string replacing: ""
    signal chosen(string domain, string replacing)

    function openFor(domain) {
        replacing = domain || ""
        field.text = replacing
        field.errorText = ""
        open()
        field.input.forceActiveFocus()
    }

    function _save() {
        const domain = field.text.trim()
        const problem = PolicyProvider.domainProblemText(domain)
        if (problem.length > 0) {
            field.errorText = problem
            field.input.forceActiveFocus()
            return
        }
        close()
        chosen(domain, replacing)
    }

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 48)
    padding: 24
    title: replacing.length > 0 ? qsTrId("policiesEditDomainTitle") : qsTrId("policiesDirectDomainTitle")

    background: Rectangle {
        radius: 20
        color: KorvexTheme.surface
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
    header: Text {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        color: KorvexTheme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        KorvexTextField {
            id: field
            objectName: "directDomainField"
            Layout.fillWidth: true
            label: qsTrId("policiesDomainField")
            hint: qsTrId("routingRulesDomainHint")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: dialog._save()
            onTextChanged: errorText = ""
        }
        Text {
            Layout.fillWidth: true
            text: qsTrId("policiesDomainNote")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
        }
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        FlatButton {
            objectName: "directDomainCancel"
            Layout.bottomMargin: 12
            text: qsTrId("cancel")
            onClicked: dialog.close()
        }
        FlatButton {
            objectName: "directDomainSave"
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            text: qsTrId("save")
            onClicked: dialog._save()
        }
    }
}
