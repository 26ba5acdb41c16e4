import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// A promo code to redeem: typed in capitals, applied with Enter or the
// button, and what the server made of it under the field.
KorvexCard {
    id: card
    objectName: "promoCard"
    required property SubscriptionModel model
    readonly property alias field: field

    function apply() {
        model.applyPromo(field.text)
    }

    padding: 18
    // A pane sizes itself to its content only when it holds a single item;
    // the announcer is a second one.
    contentHeight: column.implicitHeight

    Connections {
        target: card.model
        function onPromoApplied() { field.text = "" }
    }

    // The outcome appears under the field, away from the focus.
    Announcer {
        text: card.model.promoError.length > 0 ? card.model.promoError : card.model.promoSuccess
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        CardHeading {
            iconName: "tag"
            text: qsTrId("promoCode")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            TextField {
                id: field
                objectName: "promoField"
                Layout.fillWidth: true
                placeholderText: "SPRING-2026"
                enabled: !card.model.applying
                font.family: "monospace"
                font.capitalization: Font.AllUppercase
                inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
                selectByMouse: true
                Accessible.name: qsTrId("promoCode")
                // Typed letters become capitals, as the codes are printed.
                onTextEdited: {
                    const upper = text.toUpperCase()
                    if (upper !== text) {
                        const at = cursorPosition
                        text = upper
                        cursorPosition = at
                    }
                }
                onAccepted: card.apply()
            }
            Item {
                implicitWidth: Math.max(applyButton.implicitWidth, 48)
                implicitHeight: applyButton.implicitHeight
                FilledButton {
                    id: applyButton
                    objectName: "promoApply"
                    anchors.centerIn: parent
                    visible: !card.model.applying
                    text: qsTrId("promoApply")
                    onClicked: card.apply()
                }
                BusyIndicator {
                    objectName: "promoApplying"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    running: card.model.applying
                    visible: running
                }
            }
        }

        Text {
            objectName: "promoSuccess"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.model.promoSuccess
            wrapMode: Text.Wrap
            color: KorvexTheme.primary
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "promoError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: card.model.promoError
            wrapMode: Text.Wrap
            color: KorvexTheme.error
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
