import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The title row of a pushed support screen: the back arrow, the title, and
// the screen's own actions at the end.
RowLayout {
    id: header
    required property Item page
    property string title
    default property alias actions: trailing.data

    spacing: 4

    BackButton {
        id: back
        Layout.leftMargin: 8
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        page: header.page
        view: header.page.StackView.view
    }
    PageTitle {
        Layout.fillWidth: true
        Layout.leftMargin: back.visible ? 0 : 16
        text: header.title
    }
    RowLayout {
        id: trailing
        Layout.rightMargin: 8
        spacing: 4
    }
}
