import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Account

// One invited friend: who, since when, and the reward their invitation
// earned, if any.
RowLayout {
    id: row
    required property string email
    required property string date
    required property int rewardKind
    required property string rewardText

    // qmllint disable unqualified
    readonly property bool granted: rewardKind === ReferredUserListModel.Granted
    // qmllint enable unqualified

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: {
        let spoken = email
        for (const part of [date, rewardText]) {
            if (part.length > 0)
                spoken += ", " + part
        }
        return spoken
    }

    IconImage {
        Layout.leftMargin: 12
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        sourceSize.width: 44
        sourceSize.height: 44
        source: "qrc:/qt/qml/Korvex/icons/person.svg"
        color: KorvexTheme.textOnSurfaceVariant
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 2
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: row.email
            elide: Text.ElideRight
            maximumLineCount: 1
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            font.weight: Font.Medium
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            visible: row.date.length > 0
            text: row.date
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.smallSize
        }
    }
    Rectangle {
        objectName: "rewardChip"
        Layout.rightMargin: 12
        visible: row.rewardText.length > 0
        implicitWidth: chip.implicitWidth + 16
        implicitHeight: chip.implicitHeight + 8
        radius: height / 2
        color: KorvexTheme.withAlpha(row.granted ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant, 0.12)
        RowLayout {
            id: chip
            anchors.centerIn: parent
            spacing: 4
            IconImage {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                sourceSize.width: 28
                sourceSize.height: 28
                source: "qrc:/qt/qml/Korvex/icons/" + (row.granted ? "check" : "clock") + ".svg"
                color: row.granted ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
            }
            Text {
                text: row.rewardText
                color: row.granted ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                font.weight: Font.DemiBold
            }
        }
    }
}
