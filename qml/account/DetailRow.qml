import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// One fact of the subscription card: a small muted icon and label, and the
// value at the end.
RowLayout {
    id: row
    property string iconName
    property string label
    property string value
    property color valueColor: KorvexTheme.textOnSurface
    property bool strong: false

    Layout.fillWidth: true
    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    IconImage {
        Layout.preferredWidth: 18
        Layout.preferredHeight: 18
        sourceSize.width: 36
        sourceSize.height: 36
        source: "qrc:/qt/qml/Korvex/icons/" + row.iconName + ".svg"
        color: KorvexTheme.textOnSurfaceVariant
    }
    Text {
        Layout.fillWidth: true
        text: row.label
        elide: Text.ElideRight
        color: KorvexTheme.textOnSurfaceVariant
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
    }
    Text {
        objectName: "detailValue"
        text: row.value
        color: row.valueColor
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.bodySize
        font.weight: row.strong ? Font.Bold : Font.Medium
    }
}
