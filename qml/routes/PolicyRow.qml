import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// One line of the policies view: icon, caption with an optional subtitle, the
// verdict chip and the row's own controls at the end.
Rectangle {
    id: row

    property string iconName
    property string caption
    property string subtitle
    // PolicyAction.Kind of the verdict chip.
    property int kind: PolicyAction.Other
    default property alias trailing: trailingSlot.data

    implicitHeight: Math.max(56, content.implicitHeight + 16)
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: KorvexTheme.outlineVariant

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        spacing: 12

        IconImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            sourceSize.width: 40
            sourceSize.height: 40
            source: "qrc:/qt/qml/Korvex/icons/" + row.iconName + ".svg"
            color: KorvexTheme.textOnSurfaceVariant
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.caption
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "policyRowSubtitle"
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
            }
        }

        VerdictChip {
            objectName: "verdictChip"
            kind: row.kind
        }

        RowLayout {
            id: trailingSlot
            spacing: 0
        }
    }
}
