import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// One result of the visit, ranked: a round badge (amber for the winner),
// the server and the summary; a thin divider above all but the first.
Item {
    id: row

    required property int rank
    required property string title
    required property real download
    required property real upload
    required property real latency
    required property real jitter
    required property string error
    required property bool failed

    objectName: "speedTestRank" + rank
    implicitHeight: content.implicitHeight + 16
    Accessible.role: Accessible.ListItem
    Accessible.name: rank + ". " + title

    Rectangle {
        visible: row.rank > 1
        width: parent.width
        height: 1
        color: KorvexTheme.outlineVariant
    }

    RowLayout {
        id: content
        y: 8
        width: parent.width
        spacing: 12
        Rectangle {
            objectName: "speedTestBadge"
            readonly property bool winner: row.rank === 1
            Layout.alignment: Qt.AlignTop
            width: 32
            height: 32
            radius: 16
            color: winner ? "#FFE082" : KorvexTheme.surfaceContainerHighest
            Label {
                anchors.centerIn: parent
                text: row.rank
                color: parent.winner ? "#FF6F00" : KorvexTheme.textOnSurface
                font.weight: Font.Bold
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.title
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurface
                font.weight: Font.DemiBold
            }
            SpeedTestSummary {
                Layout.fillWidth: true
                download: row.download
                upload: row.upload
                latency: row.latency
                jitter: row.jitter
                error: row.error
                failed: row.failed
            }
        }
    }
}
