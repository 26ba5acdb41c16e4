import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// One tab of the login screen: e-mail, password, the error of the last
// attempt and the submit button.
ColumnLayout {
    id: form

    required property bool signUp
    required property string language

    readonly property string idPrefix: signUp ? "signup" : "login"
    readonly property bool busy: AccountProvider.busy
    property bool passwordVisible: false
    // The fields' paddings do not follow mirroring by themselves.
    readonly property bool mirrored: LayoutMirroring.enabled

    // Filled by validate() with what is wrong ("invalid", "required",
    // "weak"); a field shows its error once submitted, worded when shown so
    // that a change of language rewords it.
    property string emailError: ""
    property string passwordError: ""

    function errorText(code) {
        switch (code) {
        case "invalid_credentials": return qsTrId("errInvalidCredentials")
        case "refresh_rejected": return qsTrId("errSessionExpired")
        case "email_taken": return qsTrId("emailAlreadyRegistered")
        case "weak_password": return qsTrId("passwordTooWeak")
        case "server_url_missing": return qsTrId("errServerUnreachable")
        case "network_error": return qsTrId("errNetworkError")
        case "server_error": return qsTrId("errServerError")
        case "unexpected_error": return qsTrId("errUnexpectedError")
        default: return qsTrId("errLoginFailedGeneric").arg(code)
        }
    }

    function fieldErrorText(problem) {
        switch (problem) {
        case "invalid": return qsTrId("fieldInvalid")
        case "required": return qsTrId("fieldRequired")
        case "weak": return qsTrId("passwordTooWeak")
        default: return ""
        }
    }

    function validate() {
        const mail = email.text.trim()
        emailError = mail.length === 0 || mail.indexOf("@") < 0 ? "invalid" : ""
        if (password.text.length === 0)
            passwordError = "required"
        else if (signUp && password.text.length < 8)
            passwordError = "weak"
        else
            passwordError = ""
        return emailError.length === 0 && passwordError.length === 0
    }

    function submit() {
        if (busy || !validate())
            return
        const mail = email.text.trim()
        if (signUp)
            AccountProvider.registerTask(mail, password.text, language)
        else
            AccountProvider.loginTask(mail, password.text, language)
    }

    spacing: 14

    KorvexTextField {
        id: email
        objectName: form.idPrefix + "-email"
        Layout.fillWidth: true
        label: qsTrId("loginEmail")
        errorText: form.fieldErrorText(form.emailError)
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        input.leftPadding: form.mirrored ? 16 : 46
        input.rightPadding: form.mirrored ? 46 : 16
        onAccepted: password.input.forceActiveFocus()
    }

    FieldIcon {
        parent: email.input
        source: "qrc:/qt/qml/Korvex/icons/at.svg"
    }

    KorvexTextField {
        id: password
        objectName: form.idPrefix + "-password"
        Layout.fillWidth: true
        label: qsTrId("loginPassword")
        errorText: form.fieldErrorText(form.passwordError)
        echoMode: form.passwordVisible ? TextInput.Normal : TextInput.Password
        input.leftPadding: form.mirrored ? 52 : 46
        input.rightPadding: form.mirrored ? 46 : 52
        onAccepted: form.submit()
    }

    FieldIcon {
        parent: password.input
        source: "qrc:/qt/qml/Korvex/icons/lock.svg"
    }

    ToolButton {
        id: eye
        objectName: form.idPrefix + "-password-visibility"
        parent: password.input
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon.source: form.passwordVisible ? "qrc:/qt/qml/Korvex/icons/eye-off.svg"
                                          : "qrc:/qt/qml/Korvex/icons/eye.svg"
        icon.color: KorvexTheme.textOnSurfaceVariant
        icon.width: 22
        icon.height: 22
        focusPolicy: Qt.StrongFocus
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        Accessible.name: form.passwordVisible ? qsTrId("hidePassword") : qsTrId("showPassword")
        Accessible.onPressAction: eye.clicked()
        Keys.onReturnPressed: eye.clicked()
        Keys.onEnterPressed: eye.clicked()
        onClicked: form.passwordVisible = !form.passwordVisible
    }

    ErrorBanner {
        objectName: form.idPrefix + "-error"
        Layout.fillWidth: true
        text: AccountProvider.loginError.length > 0 ? form.errorText(AccountProvider.loginError) : ""
    }

    FilledButton {
        id: submitButton
        objectName: form.idPrefix + "-submit"
        Layout.fillWidth: true
        Layout.topMargin: 4
        enabled: !form.busy
        text: form.busy ? "" : form.signUp ? qsTrId("signUpEmailButton") : qsTrId("signIn")
        Accessible.name: form.signUp ? qsTrId("signUpEmailButton") : qsTrId("signIn")
        Accessible.onPressAction: submitButton.clicked()
        onClicked: form.submit()

        BusyIndicator {
            objectName: form.idPrefix + "-busy"
            anchors.centerIn: parent
            width: 24
            height: 24
            visible: form.busy
            running: form.busy
            Material.accent: KorvexTheme.textOnPrimary
        }
    }
}
