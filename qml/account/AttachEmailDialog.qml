import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Account

// Asks for the e-mail and password to attach. Submitting checks both and,
// when they pass, hands them over (the e-mail trimmed, the password as
// typed); cancelling hands over nothing.
Dialog {
    id: dialog
    objectName: "attachEmailDialog"
    signal submitted(string email, string password)
    // Checks the fields by the screen's rules.
    required property AuthMethodsController controller

    property string emailError: ""
    property string passwordError: ""
    property bool passwordVisible: false
    readonly property alias email: email
    readonly property alias password: password

    function submit() {
        emailError = controller.emailError(email.text)
        passwordError = controller.passwordError(password.text)
        if (emailError.length > 0 || passwordError.length > 0)
            return
        const chosen = email.text.trim()
        const secret = password.text
        close()
        submitted(chosen, secret)
    }

    title: qsTrId("authMethodsAttachEmailTitle")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 48)
    padding: 24
    onAboutToShow: {
        email.text = ""
        password.text = ""
        emailError = ""
        passwordError = ""
        passwordVisible = false
        email.input.forceActiveFocus()
    }
    // Nothing typed stays behind in the closed dialog.
    onClosed: password.text = ""

    background: Rectangle {
        radius: 20
        color: KorvexTheme.surface
        border.width: 1
        border.color: KorvexTheme.outlineVariant
    }
    header: Text {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        wrapMode: Text.Wrap
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Bold
        color: KorvexTheme.textOnSurface
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ColumnLayout {
        width: parent.width
        spacing: 12
        KorvexTextField {
            id: email
            objectName: "attachEmailField"
            Layout.fillWidth: true
            label: qsTrId("authMethodsEmailLabel")
            errorText: dialog.emailError
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: password.input.forceActiveFocus()
        }
        KorvexTextField {
            id: password
            objectName: "attachPasswordField"
            Layout.fillWidth: true
            label: qsTrId("authMethodsPasswordLabel")
            errorText: dialog.passwordError
            echoMode: dialog.passwordVisible ? TextInput.Normal : TextInput.Password
            input.rightPadding: dialog.mirrored ? 16 : 52
            input.leftPadding: dialog.mirrored ? 52 : 16
            onAccepted: dialog.submit()
        }
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        FlatButton {
            objectName: "attachEmailCancel"
            text: qsTrId("cancel")
            onClicked: dialog.close()
        }
        FilledButton {
            objectName: "attachEmailSubmit"
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            text: qsTrId("authMethodsAttach")
            onClicked: dialog.submit()
        }
    }

    ToolButton {
        id: eye
        objectName: "attachPasswordVisibility"
        parent: password.input
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon.source: dialog.passwordVisible ? "qrc:/qt/qml/Korvex/icons/eye-off.svg"
                                            : "qrc:/qt/qml/Korvex/icons/eye.svg"
        icon.color: KorvexTheme.textOnSurfaceVariant
        icon.width: 22
        icon.height: 22
        focusPolicy: Qt.StrongFocus
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        Accessible.name: dialog.passwordVisible ? qsTrId("hidePassword") : qsTrId("showPassword")
        Accessible.onPressAction: eye.clicked()
        Keys.onReturnPressed: eye.clicked()
        Keys.onEnterPressed: eye.clicked()
        onClicked: dialog.passwordVisible = !dialog.passwordVisible
    }
}
