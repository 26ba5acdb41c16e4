import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// Who is signed in: the e-mail (or the account number), the plan and the
// number of devices.
KorvexCard {
    id: card
    objectName: "profileCard"
    // The profile in camel-case keys; empty while none is loaded.
    required property var profile

    readonly property string email: profile.email || ""
    readonly property string accountNumber: profile.accountNumber || ""
    readonly property string nameLine: email.length > 0 ? email
                                     : accountNumber.length > 0 ? qsTrId("accountNamed").arg(accountNumber) : "—"
    readonly property string plan: profile.plan || "—"
    readonly property int deviceCount: profile.deviceCount || 0

    padding: 18
    Accessible.role: Accessible.Grouping
    Accessible.name: nameLine
    Accessible.description: plan + ", " + qsTrId("deviceCountLabel", deviceCount)

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 28
            color: KorvexTheme.withAlpha(KorvexTheme.primary, 0.14)
            IconImage {
                anchors.centerIn: parent
                width: 30
                height: 30
                sourceSize.width: 30
                sourceSize.height: 30
                source: "qrc:/qt/qml/Korvex/icons/person.svg"
                color: KorvexTheme.primary
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "profileName"
                Layout.fillWidth: true
                text: card.nameLine
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurface
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 17
                font.weight: Font.Bold
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            RowLayout {
                spacing: 10
                Rectangle {
                    implicitWidth: planText.implicitWidth + 16
                    implicitHeight: planText.implicitHeight + 6
                    radius: height / 2
                    color: KorvexTheme.withAlpha(KorvexTheme.primary, 0.14)
                    Text {
                        id: planText
                        objectName: "planPill"
                        anchors.centerIn: parent
                        text: card.plan
                        color: KorvexTheme.textOnPrimaryContainer
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                        font.weight: Font.DemiBold
                        font.capitalization: Font.AllUppercase
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Text {
                    objectName: "deviceCount"
                    text: qsTrId("deviceCountLabel", card.deviceCount)
                    color: KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 13
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
