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
    Label {
        Layout.fillWidth: true
        Layout.leftMargin: back.visible ? 0 : 16
        text: header.title
        elide: Text.ElideRight
        color: KorvexTheme.textOnSurface
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.titleSize
        font.weight: KorvexTheme.titleWeight
        font.letterSpacing: KorvexTheme.titleLetterSpacing
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    RowLayout {
        id: trailing
        Layout.rightMargin: 8
        spacing: 4
    }
}
