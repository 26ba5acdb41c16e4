import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Settings

// One part's full licence text, selectable, in a monospace face.
Page {
    id: screen
    objectName: "licenseTextScreen"
    property int row: -1
    title: licenses.name(row)
    background: Rectangle { color: KorvexTheme.background }

    LicenseListModel { id: licenses }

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
        id: paragraphs
        objectName: "licenseText"
        anchors.fill: parent
        topMargin: 8
        bottomMargin: 24
        spacing: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: licenses.paragraphs(screen.row)
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: screen.title

        delegate: TextEdit {
            required property string modelData
            width: ListView.view.width - 12
            leftPadding: 16
            rightPadding: 16
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            text: modelData
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            // Licence texts are English and laid out left to right whatever
            // the interface language.
            LayoutMirroring.enabled: false
            horizontalAlignment: TextEdit.AlignLeft
            font.family: "monospace"
            font.pixelSize: 12
            color: KorvexTheme.textOnSurface
            selectionColor: KorvexTheme.selectedTint
            selectedTextColor: KorvexTheme.textOnSurface
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData
        }
    }
}
