import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Korvex
import Korvex.Routes
import Korvex.SignIn
import Korvex.App
import Korvex.Lock
import Korvex.Qr
import Korvex.Connect

// A root window like the app's, holding one screen for a screenshot.
ApplicationWindow {
    id: root

    property string screen: "main"
    property int page: 0

    visible: true
    color: KorvexTheme.background
    font.family: KorvexTheme.fontFamily
    Material.theme: KorvexTheme.dark ? Material.Dark : Material.Light
    Material.accent: KorvexTheme.primary
    Material.primary: KorvexTheme.primary
    Material.background: KorvexTheme.background
    Material.foreground: KorvexTheme.textOnSurface
    LayoutMirroring.enabled: LocaleProvider.rightToLeft
    LayoutMirroring.childrenInherit: true

    Loader {
        anchors.fill: parent
        sourceComponent: root.screen === "login" ? login : root.screen === "network" ? network
                         : root.screen === "lock" ? lock
                         : root.screen === "passphraseLogin" ? passphraseLogin
                         : root.screen === "passphraseSignup" ? passphraseSignup
                         : root.screen === "qrLogin" ? qrLogin
                         : root.screen === "qrApprove" ? qrApprove
                         : root.screen === "qrScanner" ? qrScanner
                         : root.screen === "linkImport" ? linkImport : main
    }

    // The network card as the Routes page holds it.
    Component {
        id: network
        Item {
            NetworkSettingsSection {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                width: Math.min(parent.width - 40, 640)
            }
        }
    }

    Component {
        id: main
        MainScreen {
            Component.onCompleted: Navigation.goTo(root.page)
        }
    }

    Component {
        id: login
        LoginScreen {}
    }

    Component {
        id: lock
        PinLockScreen {}
    }

    Component {
        id: passphraseLogin
        PassphraseLoginScreen {}
    }

    Component {
        id: passphraseSignup
        PassphraseSignupScreen {}
    }

    Component {
        id: qrLogin
        QrLoginDisplayScreen {}
    }

    Component {
        id: qrApprove
        QrApproveConfirmScreen {
            nonce: "shot-nonce"
        }
    }

    Component {
        id: qrScanner
        QrScannerScreen {}
    }

    Component {
        id: linkImport
        LinkImportConfirmScreen {
            server: "link.example.org:443"
        }
    }
}
