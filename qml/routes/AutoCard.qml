import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// "Auto": the service picks the exit. The whole card is the tap target.
AbstractButton {
    id: card
    objectName: "autoCard"
    required property bool selected
    readonly property color accent: "#00E676"

    implicitHeight: contentItem.implicitHeight + 28
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("locationAuto")
    Accessible.description: qsTrId("locationsAutoSubtitle") + (selected ? ". " + qsTrId("selected") : "")
    Accessible.onPressAction: card.clicked()
    Keys.onReturnPressed: card.clicked()

    background: CardFrame {
        first: true
        last: true
        emphasised: card.selected
        tint: 0.06
        Rectangle {
            anchors.fill: parent
            radius: KorvexTheme.cardRadius
            color: card.down ? KorvexTheme.selectedTint : card.hovered ? KorvexTheme.withAlpha(card.accent, 0.04) : "transparent"
            border.width: card.visualFocus ? 2 : 0
            border.color: KorvexTheme.primary
        }
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            Layout.leftMargin: 16
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: KorvexTheme.withAlpha(card.accent, 0.12)
            IconImage {
                anchors.centerIn: parent
                width: 22
                height: 22
                sourceSize.width: 22
                sourceSize.height: 22
                source: "qrc:/qt/qml/Korvex/icons/globe.svg"
                color: card.accent
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                spacing: 6
                Text {
                    text: qsTrId("locationAuto")
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                Text {
                    text: qsTrId("locationsAutoRecommended")
                    color: card.accent
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.smallSize
                    font.weight: Font.DemiBold
                }
            }
            Text {
                Layout.fillWidth: true
                text: qsTrId("locationsAutoSubtitle")
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }

        IconImage {
            objectName: "autoCheck"
            Layout.rightMargin: 16
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            sourceSize.width: 22
            sourceSize.height: 22
            source: "qrc:/qt/qml/Korvex/icons/check.svg"
            color: card.accent
            visible: card.selected
        }
    }
}
