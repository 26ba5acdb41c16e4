import QtQuick
import QtQuick.Controls
import Korvex

// A filled text field with a floating label and an error line under it:
// fill colour, padding 16 by 14, radius 12; outline-variant border, primary
// 1.5 when focused, error when there is an error.
Column {
    id: field
    property alias text: input.text
    property alias label: input.placeholderText
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias input: input
    property string errorText: ""
    // Shown instead of the label when the field is empty and focused.
    property string hint: ""

    signal accepted()

    spacing: 4

    TextField {
        id: input
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 22
        bottomPadding: 8
        color: KorvexTheme.textOnSurface
        selectionColor: KorvexTheme.withAlpha(KorvexTheme.primary, 0.35)
        selectedTextColor: KorvexTheme.textOnSurface
        placeholderTextColor: "transparent"
        font.family: KorvexTheme.fontFamily
        font.pixelSize: 15
        Accessible.name: field.label
        Accessible.description: field.errorText
        onAccepted: field.accepted()

        // The floating label: inside the field while empty, above the text otherwise.
        Text {
            readonly property bool floating: input.activeFocus || input.text.length > 0
            anchors.left: parent.left
            anchors.right: parent.right
            // Mirroring swaps these anchors but not the field's paddings, so
            // the margins swap back to keep the label over the text.
            anchors.leftMargin: LayoutMirroring.enabled ? input.rightPadding : input.leftPadding
            anchors.rightMargin: LayoutMirroring.enabled ? input.leftPadding : input.rightPadding
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            y: floating ? 6 : (input.height - height) / 2
            text: floating && input.activeFocus && input.text.length === 0 && field.hint.length > 0
                  ? field.label + " · " + field.hint : field.label
            font.family: KorvexTheme.fontFamily
            font.pixelSize: floating ? 11 : 15
            color: field.errorText.length > 0 ? KorvexTheme.error
                   : input.activeFocus ? KorvexTheme.primary : KorvexTheme.textOnSurfaceVariant
            Behavior on y { NumberAnimation { duration: 120 } }
        }

        background: Rectangle {
            implicitHeight: 56
            radius: KorvexTheme.fieldRadius
            color: KorvexTheme.fieldFill
            border.width: input.activeFocus ? 1.5 : 1
            border.color: field.errorText.length > 0 ? KorvexTheme.error
                          : input.activeFocus ? KorvexTheme.primary : KorvexTheme.outlineVariant
        }
    }

    Text {
        visible: field.errorText.length > 0
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        horizontalAlignment: Text.AlignLeft
        text: field.errorText
        wrapMode: Text.Wrap
        font.family: KorvexTheme.fontFamily
        font.pixelSize: KorvexTheme.smallSize
        color: KorvexTheme.error
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
