import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// A newer release, offered under the header until the user puts it off.
// Tapping it opens the download page in the browser; the client never runs
// anything it downloads.
Rectangle {
    id: banner
    objectName: "updateBanner"

    readonly property bool shown: UpdateProvider.bannerShown
    readonly property string title: qsTrId("updateAvailableTitle").arg("v" + UpdateProvider.bannerVersion)

    visible: shown
    implicitHeight: shown ? content.implicitHeight + 20 : 0
    radius: KorvexTheme.cardRadius
    color: KorvexTheme.withAlpha(KorvexTheme.tertiaryContainer, 0.6 * KorvexTheme.tertiaryContainer.a)
    border.width: tap.visualFocus ? 1.5 : 0
    border.color: KorvexTheme.tertiary

    // The whole strip but the close button opens the download page.
    AbstractButton {
        id: tap
        objectName: "updateBannerOpen"
        anchors.fill: parent
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: banner.title
        Accessible.description: qsTrId("updateBannerSubtitle")
        Accessible.ignored: !banner.shown
        Accessible.onPressAction: tap.clicked()
        onClicked: UpdateProvider.openDownload(LocaleProvider.language)
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 12

        IconImage {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            source: "qrc:/qt/qml/Korvex/icons/update.svg"
            sourceSize.width: 44
            sourceSize.height: 44
            color: KorvexTheme.textOnTertiaryContainer
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                objectName: "updateBannerTitle"
                Layout.fillWidth: true
                text: banner.title
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            Label {
                objectName: "updateBannerSubtitle"
                Layout.fillWidth: true
                text: qsTrId("updateBannerSubtitle")
                maximumLineCount: 1
                elide: Text.ElideRight
                color: KorvexTheme.textOnSurfaceVariant
                font.pixelSize: 12
                Accessible.ignored: true
            }
        }

        IconButton {
            objectName: "updateLater"
            iconName: "close"
            iconSize: 18
            tip: qsTrId("updateLater")
            Accessible.ignored: !banner.shown
            onClicked: UpdateProvider.snooze()
        }
    }
}
