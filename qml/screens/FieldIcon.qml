import QtQuick
import QtQuick.Controls.impl
import Korvex

// The leading icon inside a text field (parent it to the field's input).
IconImage {
    width: 20
    height: 20
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 16
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    sourceSize: Qt.size(20, 20)
    color: KorvexTheme.onSurfaceVariant
    Accessible.ignored: true
}
