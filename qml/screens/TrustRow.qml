import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// One line of the trust card: a fixed-width caption and a bold value.
RowLayout {
    id: row

    property string label
    property string value
    property color valueColor: KorvexTheme.textOnSurface

    Layout.fillWidth: true
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Label {
        Layout.preferredWidth: 104
        text: row.label
        color: KorvexTheme.textOnSurfaceVariant
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    Label {
        objectName: row.objectName + "Value"
        Layout.fillWidth: true
        text: row.value
        color: row.valueColor
        font.pixelSize: 13
        font.weight: Font.Bold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
