import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// The way from the connect page to the referral programme.
AbstractButton {
    id: chip
    objectName: "inviteChip"

    implicitWidth: Math.min(340, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 40
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    text: qsTrId("referralTitle")
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: chip.clicked()
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()
    onClicked: Navigation.push(Navigation.Referral)

    background: Rectangle {
        radius: height / 2
        color: KorvexTheme.withAlpha(KorvexTheme.primary, chip.down ? 0.22 : chip.hovered ? 0.16 : 0.1)
        border.width: chip.visualFocus ? 2 : 0
        border.color: KorvexTheme.primary
    }

    contentItem: RowLayout {
        spacing: 8

        IconImage {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            sourceSize.width: 36
            sourceSize.height: 36
            source: "qrc:/qt/qml/Korvex/icons/gift.svg"
            color: KorvexTheme.primary
        }

        Label {
            Layout.fillWidth: true
            text: chip.text
            color: KorvexTheme.textOnSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }

        IconImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            sourceSize.width: 32
            sourceSize.height: 32
            source: "qrc:/qt/qml/Korvex/icons/qr.svg"
            color: KorvexTheme.primary
        }
    }
}
