import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Sign-in and sign-up by e-mail and password. The screen only validates and
// hands over to the account model; a session makes the root gate replace it.
Rectangle {
    id: screen
    objectName: "loginScreen"
    color: KorvexTheme.background

    property int currentTab: 0
    // Whoever shows the screen says whether a QR sign-in can be offered.
    property bool qrAvailable: true

    // The other ways in, opened over this screen by whoever shows it, with
    // the language the server is to be told.
    signal qrLoginRequested(string language)
    signal passphraseLoginRequested(string language)
    signal passphraseSignupRequested(string language)

    // The language the account server is told: only those it speaks.
    readonly property string currentLanguage: {
        const code = LocaleProvider.language.toLowerCase()
        return ["ru", "en", "zh", "fa"].includes(code) ? code : ""
    }

    function selectTab(index) {
        if (index === currentTab)
            return
        AccountProvider.clearLoginError()
        currentTab = index
    }

    // The build fixes the server: an address stored by an older client
    // gives way to the build's own.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (AccountProvider.serverUrl !== AccountProvider.defaultServerUrl)
                AccountProvider.setServerUrlTask()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 64)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(400, flick.width - 40)
            x: (flick.width - width) / 2
            y: Math.max(32, (flick.contentHeight - implicitHeight) / 2)
            spacing: 20

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
                radius: 24
                color: KorvexTheme.cardBackground
                border.width: 1
                border.color: KorvexTheme.outlineVariant

                Image {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    sourceSize.width: 120
                    sourceSize.height: 120
                    source: "qrc:/qt/qml/Korvex/icons/mark.svg"
                    Accessible.ignored: true
                }
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -6
                text: "Korvex"
                color: KorvexTheme.textOnSurface
                font.pixelSize: 28
                font.weight: Font.Bold
                font.letterSpacing: -0.5
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            KorvexCard {
                Layout.fillWidth: true
                padding: 20

                ColumnLayout {
                    width: parent.width
                    spacing: 20

                    SegmentedButtons {
                        objectName: "loginTabs"
                        Layout.fillWidth: true
                        options: [qsTrId("tabSignIn"), qsTrId("tabSignUp")]
                        currentIndex: screen.currentTab
                        onActivated: index => screen.selectTab(index)
                    }

                    LoginForm {
                        Layout.fillWidth: true
                        visible: screen.currentTab === 0
                        signUp: false
                        language: screen.currentLanguage
                    }

                    LoginForm {
                        Layout.fillWidth: true
                        visible: screen.currentTab === 1
                        signUp: true
                        language: screen.currentLanguage
                    }

                    OtherWaysDivider {
                        objectName: "otherWaysDivider"
                        Layout.fillWidth: true
                        text: screen.currentTab === 0 ? qsTrId("loginOtherWays") : qsTrId("signUpDividerOr")
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        MethodTile {
                            objectName: "login-method-qr"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            visible: screen.currentTab === 0 && screen.qrAvailable
                            iconName: "qr"
                            text: qsTrId("loginMethodQr")
                            busy: AccountProvider.busy
                            onActivated: screen.qrLoginRequested(screen.currentLanguage)
                        }

                        MethodTile {
                            objectName: screen.currentTab === 0 ? "login-method-passphrase"
                                                                : "signup-method-passphrase"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            iconName: "password"
                            text: qsTrId("loginMethodPassphrase")
                            busy: AccountProvider.busy
                            onActivated: {
                                if (screen.currentTab === 0)
                                    screen.passphraseLoginRequested(screen.currentLanguage)
                                else
                                    screen.passphraseSignupRequested(screen.currentLanguage)
                            }
                        }
                    }
                }
            }
        }
    }
}
