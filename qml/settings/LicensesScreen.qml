import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Settings

// The third-party parts inside the client and their licences; each opens
// its full text. Pushed from the app settings.
Page {
    id: screen
    objectName: "licensesScreen"
    title: qsTrId("licenses")
    background: Rectangle { color: KorvexTheme.background }

    readonly property alias list: list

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

    ListView {
        id: list
        objectName: "licensesList"
        anchors.fill: parent
        topMargin: 8
        bottomMargin: 24
        clip: true
        model: LicenseListModel {}
        ScrollBar.vertical: ScrollBar {}

        header: Item {
            width: ListView.view.width
            height: version.implicitHeight
            Text {
                id: version
                objectName: "licensesVersion"
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                leftPadding: 16
                rightPadding: 16
                bottomPadding: 12
                // The product's own name and version, as the version row shows it.
                text: "Korvex " + AppVersion.version
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }
        }

        delegate: SettingLinkRow {
            required property int index
            required property string name
            required property string license
            width: Math.min(ListView.view.width - 32, 720)
            x: (ListView.view.width - width) / 2
            title: name
            subtitle: license
            onClicked: Navigation.pushWith(Navigation.LicenseText, {row: index})
        }
    }
}
