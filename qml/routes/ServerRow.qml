import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// One server of an expanded country: score, name, city (with the law it
// falls under when that is another country's), latency and the check.
AbstractButton {
    id: server
    required property string title
    required property string cityName
    // The other jurisdiction, upper-cased; empty when it is the country's own.
    required property string law
    required property int score
    required property bool hasLatency
    required property int latency
    required property bool selected

    readonly property string subtitle: cityName + (law.length > 0 ? " · " + qsTrId("locationsLaw").arg(law) : "")

    implicitHeight: 50
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
                            + (hasLatency ? ", " + (latency >= 0 ? latency + " ms" : qsTrId("pingFailed")) : "")
                            + (selected ? ", " + qsTrId("selected") : "")
    Accessible.onPressAction: server.clicked()
    Keys.onReturnPressed: server.clicked()

    background: Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 10
        color: server.down ? KorvexTheme.selectedTint : server.hovered ? KorvexTheme.withAlpha(KorvexTheme.primary, 0.05) : "transparent"
        border.width: server.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 12

        ScoreDot {
            Layout.leftMargin: 52
            score: server.score
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: server.title
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                text: server.subtitle
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        PingChip {
            objectName: "serverPingChip"
            visible: server.hasLatency
            latency: server.latency
        }

        IconImage {
            objectName: "serverCheck"
            Layout.rightMargin: 18
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceSize.width: 16
            sourceSize.height: 16
            source: "qrc:/qt/qml/Korvex/icons/check.svg"
            color: "#00E676"
            opacity: server.selected ? 1 : 0
        }
    }
}
