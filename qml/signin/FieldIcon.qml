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
    sourceSize.width: 20
    sourceSize.height: 20
    color: KorvexTheme.textOnSurfaceVariant
    Accessible.ignored: true
}
