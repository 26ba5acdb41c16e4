import QtQuick
import QtQuick.Layouts
import Korvex

// The explanation of one setting: what it does and when to turn it on.
BottomSheet {
    id: sheet
    objectName: "helpSheet"

    property string body
    property string whenText

    ColumnLayout {
        width: parent.width
        spacing: 10

        Text {
            objectName: "helpBody"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: sheet.body
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            lineHeight: 1.25
            color: KorvexTheme.textOnSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 6
            text: qsTrId("helpWhenToEnable")
            horizontalAlignment: Text.AlignLeft
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: KorvexTheme.primary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "helpWhen"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: sheet.whenText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            lineHeight: 1.25
            color: KorvexTheme.textOnSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        FlatButton {
            objectName: "helpClose"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 12
            text: qsTrId("close")
            onClicked: sheet.close()
        }
    }
}
