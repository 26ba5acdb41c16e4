import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.SignIn

// Sign-in with an anonymous account's number and passphrase.
ScreenFrame {
    id: screen
    objectName: "passphraseLoginScreen"
    title: qsTrId("passphraseLoginTitle")

    // The language the server is told, the login screen's.
    property string language: ""
    property bool passphraseVisible: false
    readonly property bool busy: AccountProvider.busy
    // "required" once submitted empty, worded when shown.
    property string numberError: ""
    property string passphraseError: ""

    function errorText(code) {
        switch (code) {
        case "invalid_credentials": return qsTrId("passphraseErrInvalidCredentials")
        case "server_url_missing": return qsTrId("passphraseErrServerMissing")
        case "network_error": return qsTrId("passphraseErrNetwork")
        case "server_error": return qsTrId("passphraseErrServer")
        default: return qsTrId("passphraseErrLoginGeneric").arg(code)
        }
    }

    function validate() {
        numberError = number.text.trim().length === 0 ? "required" : ""
        passphraseError = passphrase.text.trim().length === 0 ? "required" : ""
        return numberError.length === 0 && passphraseError.length === 0
    }

    function submit() {
        if (busy || !validate())
            return
        // Neither value is trimmed: the server decides what it accepts.
        AccountProvider.passphraseLoginTask(number.text, passphrase.text, language).then(signedIn => {
            if (screen && signedIn)
                screen.closed(true)
        })
    }

    Text {
        Layout.fillWidth: true
        text: qsTrId("passphraseLoginIntro")
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }

    KorvexTextField {
        id: number
        objectName: "passphrase-number"
        Layout.fillWidth: true
        label: qsTrId("passphraseAccountNumber")
        hint: "K7M3-X9YA"
        errorText: screen.numberError.length > 0 ? qsTrId("fieldRequired") : ""
        inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
        input.font.family: "monospace"
        input.onTextEdited: {
            const shown = PassphraseTools.formatAccountNumber(number.text)
            if (shown !== number.text)
                number.text = shown
            number.input.cursorPosition = shown.length
        }
        onAccepted: passphrase.input.forceActiveFocus()
    }

    KorvexTextField {
        id: passphrase
        objectName: "passphrase-phrase"
        Layout.fillWidth: true
        label: qsTrId("passphrasePhrase")
        hint: "word-word-word-word-word"
        errorText: screen.passphraseError.length > 0 ? qsTrId("fieldRequired") : ""
        echoMode: screen.passphraseVisible ? TextInput.Normal : TextInput.Password
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        input.rightPadding: LayoutMirroring.enabled ? 16 : 52
        input.leftPadding: LayoutMirroring.enabled ? 52 : 16
        onAccepted: screen.submit()
    }

    ToolButton {
        id: eye
        objectName: "passphrase-visibility"
        parent: passphrase.input
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon.source: screen.passphraseVisible ? "qrc:/qt/qml/Korvex/icons/eye-off.svg"
                                              : "qrc:/qt/qml/Korvex/icons/eye.svg"
        icon.color: KorvexTheme.textOnSurfaceVariant
        icon.width: 22
        icon.height: 22
        focusPolicy: Qt.StrongFocus
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        Accessible.name: screen.passphraseVisible ? qsTrId("hidePassword") : qsTrId("showPassword")
        Accessible.onPressAction: eye.clicked()
        Keys.onReturnPressed: eye.clicked()
        Keys.onEnterPressed: eye.clicked()
        onClicked: screen.passphraseVisible = !screen.passphraseVisible
    }

    ErrorBanner {
        objectName: "passphrase-error"
        Layout.fillWidth: true
        text: AccountProvider.loginError.length > 0 ? screen.errorText(AccountProvider.loginError) : ""
    }

    FilledButton {
        id: submitButton
        objectName: "passphrase-submit"
        Layout.fillWidth: true
        Layout.topMargin: 4
        enabled: !screen.busy
        text: screen.busy ? "" : qsTrId("passphraseSignInButton")
        Accessible.name: qsTrId("passphraseSignInButton")
        Accessible.onPressAction: submitButton.clicked()
        onClicked: screen.submit()

        BusyIndicator {
            objectName: "passphrase-busy"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: screen.busy
            running: screen.busy
            Material.accent: KorvexTheme.textOnPrimary
        }
    }
}
