import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The routing rules screen's personal rules: a domain, an action and an add
// button on top, the rules below in the order they were added.
Item {
    id: pane
    objectName: "routingPersonalPane"

    required property TransientMessages messages
    property string chosenAction: "bypass"

    function add() {
        PolicyProvider.addPersonalRuleTask(domainField.text, pane.chosenAction).then(outcome => {
            if (!pane)
                return
            if (outcome.saveError.length > 0)
                pane.messages.show(qsTrId("routingRulesSaveFailed").arg(outcome.saveError))
            else if (outcome.failure.length > 0)
                pane.messages.show(PolicyProvider.addFailureText(outcome.failure))
            else
                domainField.text = ""
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 8
            spacing: 8

            TextField {
                id: domainField
                objectName: "personalDomainField"
                Layout.fillWidth: true
                placeholderText: qsTrId("routingRulesDomainHint")
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                color: KorvexTheme.textOnSurface
                placeholderTextColor: KorvexTheme.textOnSurfaceVariant
                selectByMouse: true
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                Accessible.name: qsTrId("policiesDomainField")
                Accessible.description: qsTrId("routingRulesDomainHint")
                background: Rectangle {
                    radius: 8
                    color: "transparent"
                    border.width: domainField.activeFocus ? 1.5 : 1
                    border.color: domainField.activeFocus ? KorvexTheme.primary : KorvexTheme.outline
                }
                onAccepted: pane.add()
            }

            ComboBox {
                id: actionBox
                objectName: "personalActionBox"
                model: ["bypass", "tunnel", "block"]
                currentIndex: Math.max(0, model.indexOf(pane.chosenAction))
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                implicitWidth: 120
                Accessible.name: qsTrId("routingRulesAction")
                onActivated: index => pane.chosenAction = model[index]
            }

            IconButton {
                objectName: "personalAdd"
                iconName: "add"
                iconColor: KorvexTheme.primary
                tip: qsTrId("routingRulesAdd")
                onClicked: pane.add()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "routingNoPersonal"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: PolicyProvider.personalRules.count === 0
                text: qsTrId("routingRulesNoPersonal")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ListView {
                objectName: "personalRuleList"
                anchors.fill: parent
                clip: true
                model: PolicyProvider.personalRules
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: ruleRow
                    required property string domain
                    required property string action
                    required property int actionKind
                    width: ListView.view.width
                    implicitHeight: 52

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 8
                        spacing: 8
                        Text {
                            Layout.fillWidth: true
                            text: ruleRow.domain
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            color: KorvexTheme.textOnSurface
                            font.family: KorvexTheme.fontFamily
                            font.pixelSize: KorvexTheme.bodySize
                            Accessible.role: Accessible.StaticText
                            Accessible.name: ruleRow.domain + ", " + ruleRow.action
                        }
                        ActionChip {
                            action: ruleRow.action
                            kind: ruleRow.actionKind
                        }
                        IconButton {
                            iconName: "delete"
                            iconSize: 18
                            tip: qsTrId("routingRulesDelete").arg(ruleRow.domain)
                            onClicked: PolicyProvider.removePersonalRuleTask(ruleRow.domain).then(error => {
                                if (error.length > 0)
                                    pane.messages.show(qsTrId("routingRulesSaveFailed").arg(error))
                            })
                        }
                    }
                    ThinDivider {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                    }
                }
            }
        }
    }
}
