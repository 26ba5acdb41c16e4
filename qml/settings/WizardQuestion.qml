pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex

// One question page of the setup assistant: headline, explanation, and the
// answers as tiles.
Flickable {
    id: page

    // One row of the questions list.
    required property string key
    required property string title
    required property string body
    required property var choices
    // The current answer, undefined while unanswered.
    required property var answer
    signal chosen(var value)

    contentHeight: column.implicitHeight + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: page.width
        spacing: 12

        Text {
            objectName: "questionTitle_" + page.key
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: page.title
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
            font.letterSpacing: -0.3
            color: KorvexTheme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: page.body
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            lineHeight: 1.2
            color: KorvexTheme.textOnSurfaceVariant
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Repeater {
            model: page.choices
            delegate: WizardChoiceTile {
                required property var modelData
                required property int index
                objectName: "choice_" + page.key + "_" + index
                Layout.fillWidth: true
                label: modelData.label
                hint: modelData.hint
                selected: page.answer !== undefined && page.answer === modelData.value
                onClicked: page.chosen(modelData.value)
            }
        }
    }
}
