import QtQuick
import Korvex

Rectangle {
    implicitHeight: 1
    implicitWidth: 1
    color: KorvexTheme.outlineVariant
}
