import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// An error line under a form: icon and text in the error colour, announced
// to screen readers when it appears. Takes no space while empty.
Rectangle {
    id: banner

    property string text

    visible: text.length > 0
    implicitHeight: visible ? row.implicitHeight + 20 : 0
    radius: 10
    color: KorvexTheme.errorContainer

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        IconImage {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            Layout.alignment: Qt.AlignTop
            sourceSize.width: 18
            sourceSize.height: 18
            source: "qrc:/qt/qml/Korvex/icons/error.svg"
            color: KorvexTheme.error
        }

        Label {
            objectName: banner.objectName + "-text"
            Layout.fillWidth: true
            text: banner.text
            color: KorvexTheme.error
            wrapMode: Text.Wrap
            font.pixelSize: 13
        }
    }
}
