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
    // The caption column: the card gives every row the same width, enough
    // for its longest caption in the current language.
    property real labelWidth: 104
    readonly property real labelImplicitWidth: caption.implicitWidth

    Layout.fillWidth: true
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Label {
        id: caption
        objectName: row.objectName + "Label"
        Layout.preferredWidth: row.labelWidth
        text: row.label
        horizontalAlignment: Text.AlignLeft
        color: KorvexTheme.textOnSurfaceVariant
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    Label {
        objectName: row.objectName + "Value"
        Layout.fillWidth: true
        text: row.value
        horizontalAlignment: Text.AlignLeft
        color: row.valueColor
        font.pixelSize: 13
        font.weight: Font.Bold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
