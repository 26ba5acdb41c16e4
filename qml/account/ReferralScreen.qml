import QtQuick
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The user's referral code and share link, as text and as a QR code to
// show a friend, each one click from the clipboard.
AreaPage {
    id: screen
    objectName: "referralScreen"
    title: qsTrId("referralTitle")

    readonly property alias referrals: referrals
    readonly property bool usable: referrals.loaded && referrals.code.length > 0

    loading: referrals.loading
    showsState: !referrals.loading && !usable
    onRefresh: referrals.reload()

    ReferralsModel {
        id: referrals
        account: AccountProvider
        language: LocaleProvider.language
    }

    Component.onCompleted: referrals.reload()

    function copy(text) {
        referrals.copyText(text)
        screen.messages.show(qsTrId("referralCopied"))
    }

    actions: IconButton {
        objectName: "referralStatsAction"
        iconName: "bar-chart"
        iconSize: 20
        tip: qsTrId("referralStatsTooltip")
        onClicked: Navigation.push(Navigation.ReferralStats)
    }

    KorvexCard {
        objectName: "referralCard"
        Layout.fillWidth: true
        visible: screen.usable
        padding: 20

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            MutedText {
                text: qsTrId("referralHowItWorks")
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 168 + 24
                implicitHeight: 168 + 24
                radius: 12
                color: "white"
                QrCode {
                    objectName: "referralQr"
                    anchors.centerIn: parent
                    width: 168
                    height: 168
                    text: referrals.shareLink
                    darkColor: "black"
                    lightColor: "white"
                    quietZone: 1
                    Accessible.role: Accessible.Graphic
                    Accessible.name: referrals.shareLink
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: link.implicitHeight + 20
                radius: 8
                color: KorvexTheme.withAlpha(KorvexTheme.primary, 0.08)
                TextEdit {
                    id: link
                    objectName: "referralLink"
                    anchors.fill: parent
                    anchors.margins: 10
                    text: referrals.shareLink
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    horizontalAlignment: TextEdit.AlignHCenter
                    color: KorvexTheme.textOnSurface
                    selectionColor: KorvexTheme.withAlpha(KorvexTheme.primary, 0.4)
                    font.family: "monospace"
                    font.pixelSize: KorvexTheme.smallSize
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                FilledButton {
                    objectName: "referralCopyLink"
                    Layout.fillWidth: true
                    iconName: "copy"
                    text: qsTrId("referralCopyLink")
                    onClicked: screen.copy(referrals.shareLink)
                }
                OutlinedButton {
                    objectName: "referralCopyCode"
                    text: referrals.code
                    font.family: "monospace"
                    Accessible.description: qsTrId("copy")
                    onClicked: screen.copy(referrals.code)
                }
            }
        }
    }

    stateContent: AreaState {
        objectName: "referralState"
        iconName: "cloud-off"
        iconSize: 48
        text: qsTrId("referralLoadError")
        actionText: qsTrId("referralRetry")
        onAction: referrals.reload()
    }
}
