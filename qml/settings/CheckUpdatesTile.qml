import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The update row of the settings: checks on request, says what it found,
// and once a newer release is known opens its download page instead.
ItemDelegate {
    id: tile
    objectName: "checkUpdatesRow"

    readonly property int checkState: UpdateProvider.state
    // The linter of this Qt release cannot reach a gadget's enum exported
    // under an upper-case name; the engine does.
    // qmllint disable unqualified
    readonly property bool checking: checkState === UpdateCheckState.Checking
    readonly property bool offers: UpdateProvider.hasUpdate
                                   && (checkState === UpdateCheckState.Idle || checkState === UpdateCheckState.Available)
    readonly property string subtitle: offers ? qsTrId("updateAvailableTitle").arg("v" + UpdateProvider.availableVersion)
                                     : checkState === UpdateCheckState.UpToDate ? qsTrId("updateUpToDate")
                                     : checkState === UpdateCheckState.Error ? qsTrId("updateCheckFailed") : ""
    // qmllint enable unqualified

    Layout.fillWidth: true
    implicitHeight: Math.max(subtitle.length > 0 ? 64 : 56, contentItem.implicitHeight + 24)
    leftPadding: 16
    rightPadding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("updateCheckTitle")
    Accessible.description: subtitle
    Accessible.onPressAction: tile.clicked()

    onClicked: {
        if (UpdateProvider.hasUpdate)
            UpdateProvider.openDownload(LocaleProvider.language)
        else if (!checking)
            UpdateProvider.checkNow()
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: tile.down ? KorvexTheme.selectedTint
             : tile.hovered ? KorvexTheme.withAlpha(KorvexTheme.textOnSurface, 0.04) : "transparent"
        border.width: tile.visualFocus ? 1.5 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 12

        IconImage {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            source: "qrc:/qt/qml/Korvex/icons/update.svg"
            sourceSize.width: 44
            sourceSize.height: 44
            color: KorvexTheme.textOnSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: qsTrId("updateCheckTitle")
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 15
                color: KorvexTheme.textOnSurface
                Accessible.ignored: true
            }
            Text {
                objectName: "checkUpdatesSubtitle"
                Layout.fillWidth: true
                visible: text.length > 0
                text: tile.subtitle
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                color: KorvexTheme.textOnSurfaceVariant
                Accessible.ignored: true
            }
        }
        BusyIndicator {
            objectName: "checkUpdatesProgress"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            visible: tile.checking
            running: visible
        }
        IconImage {
            objectName: "checkUpdatesDownload"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            visible: tile.offers
            source: "qrc:/qt/qml/Korvex/icons/download.svg"
            sourceSize.width: 44
            sourceSize.height: 44
            color: KorvexTheme.primary
        }
    }
}
