import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SignIn

// Creates an anonymous account and shows its number and passphrase exactly
// once. The account model signs in with the new session before the pair is
// shown, so this screen stays over the signed-in window until the user says
// the pair is safe.
ScreenFrame {
    id: screen
    objectName: "passphraseSignupScreen"
    title: qsTrId("passphraseSignupTitle")
    // Once the pair is shown the only way out is "Continue".
    canGoBack: result === null

    // The language the server is told, the login screen's.
    property string language: ""
    readonly property bool busy: AccountProvider.busy
    // {accountNumber, passphrase} once generated; gone with the screen.
    property var result: null
    property bool saved: false
    readonly property string fileBody: result === null ? ""
        : qsTrId("passphraseFileBody").arg(result.accountNumber).arg(result.passphrase)

    function errorText(code) {
        switch (code) {
        case "server_url_missing": return qsTrId("passphraseErrServerMissing")
        case "network_error": return qsTrId("passphraseErrNetwork")
        case "server_error": return qsTrId("passphraseErrServer")
        default: return qsTrId("passphraseErrSignupGeneric").arg(code)
        }
    }

    function generate() {
        if (busy)
            return
        AccountProvider.passphraseSignupTask(language).then(created => {
            if (screen && created)
                screen.result = created
        })
    }

    function copyValue(value) {
        PassphraseTools.copyText(value)
        messages.show(qsTrId("copied"))
    }

    function copyBoth() {
        PassphraseTools.copyText(fileBody)
        messages.show(qsTrId("passphraseBothCopied"))
    }

    function downloadFile() {
        const outcome = PassphraseTools.saveFile(result.accountNumber, fileBody)
        if (outcome.path !== undefined)
            messages.show(qsTrId("passphraseFileSaved").arg(outcome.path))
        else
            messages.show(qsTrId("passphraseFileSaveFailed").arg(outcome.error))
    }

    // The introduction, until an account exists.
    ColumnLayout {
        objectName: "passphraseIntro"
        Layout.fillWidth: true
        visible: screen.result === null
        spacing: 16

        IconImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            sourceSize.width: 56
            sourceSize.height: 56
            source: "qrc:/qt/qml/Korvex/icons/shield.svg"
            color: KorvexTheme.primary
        }

        Text {
            Layout.fillWidth: true
            text: qsTrId("passphraseSignupHeading")
            color: KorvexTheme.textOnSurface
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.titleSize
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            Layout.fillWidth: true
            text: qsTrId("passphraseSignupIntro")
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 28
            radius: KorvexTheme.cardRadius
            color: KorvexTheme.secondaryContainer
            Accessible.role: Accessible.StaticText
            Accessible.name: warningText.text

            RowLayout {
                id: warning
                anchors.fill: parent
                anchors.margins: 14
                spacing: 12
                IconImage {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    sourceSize.width: 22
                    sourceSize.height: 22
                    source: "qrc:/qt/qml/Korvex/icons/shield-alert.svg"
                    color: KorvexTheme.textOnSecondaryContainer
                }
                Text {
                    id: warningText
                    Layout.fillWidth: true
                    text: qsTrId("passphraseSignupWarning")
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.bodySize
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        ErrorBanner {
            objectName: "passphrase-signup-error"
            Layout.fillWidth: true
            text: AccountProvider.loginError.length > 0 ? screen.errorText(AccountProvider.loginError) : ""
        }

        FilledButton {
            id: generateButton
            objectName: "passphrase-generate"
            Layout.fillWidth: true
            enabled: !screen.busy
            text: screen.busy ? "" : qsTrId("passphraseGenerate")
            Accessible.name: qsTrId("passphraseGenerate")
            Accessible.onPressAction: generateButton.clicked()
            onClicked: screen.generate()

            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                visible: screen.busy
                running: screen.busy
                Material.accent: KorvexTheme.textOnPrimary
            }
        }
    }

    // The disclosure: shown once, never again for this account.
    ColumnLayout {
        objectName: "passphraseDisclosure"
        Layout.fillWidth: true
        visible: screen.result !== null
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: qsTrId("passphraseSaveThese")
            color: KorvexTheme.error
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize + 2
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: -10
            text: qsTrId("passphraseOnlyOnce")
            color: KorvexTheme.textOnSurfaceVariant
            font.family: KorvexTheme.fontFamily
            font.pixelSize: KorvexTheme.bodySize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }

        CredentialCard {
            objectName: "passphraseNumberCard"
            Layout.fillWidth: true
            label: qsTrId("passphraseAccountNumber")
            value: screen.result === null ? "" : screen.result.accountNumber
            onCopyRequested: screen.copyValue(value)
        }

        CredentialCard {
            objectName: "passphrasePhraseCard"
            Layout.fillWidth: true
            label: qsTrId("passphrasePhrase")
            value: screen.result === null ? "" : screen.result.passphrase
            onCopyRequested: screen.copyValue(value)
        }

        // Side by side, or one above the other where both would not fit.
        GridLayout {
            Layout.fillWidth: true
            columns: width < 400 ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12
            OutlinedButton {
                objectName: "passphrase-copy-both"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTrId("passphraseCopyBoth")
                onClicked: screen.copyBoth()
            }
            OutlinedButton {
                objectName: "passphrase-download"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTrId("passphraseDownload")
                onClicked: screen.downloadFile()
            }
        }

        CheckBox {
            id: savedBox
            objectName: "passphrase-saved"
            Layout.fillWidth: true
            text: qsTrId("passphraseSavedConfirm")
            checked: screen.saved
            onToggled: screen.saved = checked
            Accessible.name: text
            // Qt 6.4's accessible Toggle skips toggled(): act as a click does.
            Accessible.onToggleAction: { savedBox.toggle(); savedBox.toggled() }
            Accessible.onPressAction: { savedBox.toggle(); savedBox.toggled() }
            // The sentence is long in some languages: it wraps beside the box.
            contentItem: Text {
                text: savedBox.text
                font: savedBox.font
                color: KorvexTheme.textOnSurface
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                leftPadding: savedBox.mirrored ? 0 : savedBox.indicator.width + savedBox.spacing
                rightPadding: savedBox.mirrored ? savedBox.indicator.width + savedBox.spacing : 0
            }
        }

        FilledButton {
            objectName: "passphrase-continue"
            Layout.fillWidth: true
            enabled: screen.saved
            text: qsTrId("passphraseContinue")
            onClicked: screen.closed(true)
        }
    }
}
