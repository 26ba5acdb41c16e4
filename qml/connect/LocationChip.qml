import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// Where the tunnel exits, and the way to change it.
AbstractButton {
    id: chip
    objectName: "locationChip"

    required property bool hasSelection
    required property string countryCode
    required property string cityName
    required property string sni

    readonly property string regionLabel: {
        if (!hasSelection)
            return qsTrId("locationChoose")
        let place = sni
        if (countryCode.length > 0)
            place = countryCode.toUpperCase() + (cityName.length > 0 ? " · " + cityName : "")
        return qsTrId("locationAuto") + " · " + place
    }

    implicitWidth: Math.min(340, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 44
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: regionLabel
    Accessible.onPressAction: chip.clicked()
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    background: Rectangle {
        radius: height / 2
        color: chip.down ? KorvexTheme.withAlpha(KorvexTheme.primary, 0.14)
                         : chip.hovered ? KorvexTheme.withAlpha(KorvexTheme.primary, 0.07)
                                        : KorvexTheme.cardBackground
        border.width: chip.visualFocus ? 2 : 1
        border.color: KorvexTheme.withAlpha(KorvexTheme.primary, chip.visualFocus ? 1 : 0.6)
    }

    contentItem: RowLayout {
        spacing: 8

        IconImage {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            sourceSize.width: 18
            sourceSize.height: 18
            source: "qrc:/qt/qml/Korvex/icons/globe.svg"
            color: KorvexTheme.primary
        }

        Label {
            objectName: "locationChipLabel"
            Layout.fillWidth: true
            text: chip.regionLabel
            color: KorvexTheme.textOnSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }

        Label {
            text: qsTrId("locationChange")
            color: KorvexTheme.primary
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
