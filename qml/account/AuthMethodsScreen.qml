import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// The ways into the account: the passphrase and the e-mail with a password
// can be attached and removed here, Google only shown. The server keeps the
// last way from being removed; the screen says so.
Page {
    id: screen
    objectName: "authMethodsScreen"
    title: qsTrId("authMethodsTitle")
    background: Rectangle { color: KorvexTheme.background }

    readonly property var profile: AccountProvider.me
    readonly property bool hasPassphrase: profile.hasPassphrase === true
    readonly property bool hasPassword: profile.hasPassword === true
    readonly property bool hasGoogle: profile.oauthProvider === "google"
    readonly property alias controller: controller
    readonly property alias emailDialog: emailDialog
    readonly property alias passphraseDialog: passphraseDialog
    readonly property alias confirmDialog: confirm

    AuthMethodsController {
        id: controller
        account: AccountProvider
        onPassphraseAttached: phrase => {
            passphraseDialog.passphrase = phrase
            passphraseDialog.open()
        }
        onSucceeded: text => messages.show(text, 4000)
        onFailed: text => messages.show(text, 4000)
    }

    // Asks before removing the passphrase or the e-mail; only "Remove" goes on.
    function confirmRemoval(passphrase) {
        confirm.passphrase = passphrase
        confirm.title = passphrase ? qsTrId("authMethodsRemovePassphraseTitle") : qsTrId("authMethodsRemoveEmailTitle")
        confirm.text = passphrase ? qsTrId("authMethodsRemovePassphraseBody") : qsTrId("authMethodsRemoveEmailBody")
        confirm.open()
    }

    header: RowLayout {
        spacing: 4
        BackButton {
            id: back
            Layout.leftMargin: 8
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            page: screen
            view: screen.StackView.view
        }
        PageTitle {
            Layout.fillWidth: true
            Layout.leftMargin: back.visible ? 0 : 16
            text: screen.title
        }
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            Text {
                Layout.fillWidth: true
                text: qsTrId("authMethodsIntro")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }

            KorvexCard {
                Layout.fillWidth: true
                padding: 0
                contentItem: ColumnLayout {
                    spacing: 0
                    AuthMethodRow {
                        objectName: "passphraseMethod"
                        Layout.fillWidth: true
                        iconName: "password"
                        title: qsTrId("authMethodsPassphrase")
                        attached: screen.hasPassphrase
                        busy: controller.busy
                        onAttach: controller.attachPassphrase()
                        onRemove: screen.confirmRemoval(true)
                    }
                    ThinDivider { Layout.fillWidth: true }
                    AuthMethodRow {
                        objectName: "emailMethod"
                        Layout.fillWidth: true
                        iconName: "at"
                        title: qsTrId("authMethodsEmail")
                        subtitle: screen.hasPassword && screen.profile.email ? screen.profile.email : ""
                        attached: screen.hasPassword
                        busy: controller.busy
                        onAttach: emailDialog.open()
                        onRemove: screen.confirmRemoval(false)
                    }
                    ThinDivider { Layout.fillWidth: true }
                    AuthMethodRow {
                        objectName: "googleMethod"
                        Layout.fillWidth: true
                        iconName: "person"
                        title: "Google"
                        subtitle: screen.hasGoogle ? qsTrId("authMethodsGoogleAttached") : qsTrId("authMethodsGoogleHint")
                        attached: screen.hasGoogle
                        editable: false
                    }
                }
            }
        }
    }

    AttachEmailDialog {
        id: emailDialog
        controller: screen.controller
        onSubmitted: (email, password) => controller.attachEmail(email, password)
    }

    KorvexDialog {
        id: confirm
        objectName: "authMethodsConfirm"
        property bool passphrase: true
        confirmText: qsTrId("authMethodsRemove")
        onConfirmed: passphrase ? controller.detachPassphrase() : controller.detachEmail()
    }

    PassphraseRevealDialog {
        id: passphraseDialog
        onCopied: messages.show(qsTrId("copied"), 4000)
    }

    TransientMessages { id: messages }
}
