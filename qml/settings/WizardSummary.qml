pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Settings

// The setup assistant's last page: what will be applied, and Done.
Flickable {
    id: page

    // The wizard's questions; the answered ones are listed, in page order.
    required property SetupWizardQuestions questions
    property bool busy: false
    signal finish()

    contentHeight: column.implicitHeight + 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        width: page.width
        spacing: 12

        IconImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            sourceSize.width: 128
            sourceSize.height: 128
            source: "qrc:/qt/qml/Korvex/icons/check-circle.svg"
            color: KorvexTheme.primary
        }
        Text {
            objectName: "wizardDoneTitle"
            Layout.fillWidth: true
            text: qsTrId("wizardDoneTitle")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 24
            font.weight: Font.Bold
            color: KorvexTheme.textOnSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: qsTrId("wizardDoneBody")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: KorvexTheme.fontFamily
            font.pixelSize: 15
            color: KorvexTheme.textOnSurfaceVariant
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Rectangle {
            objectName: "wizardSummaryBox"
            Layout.fillWidth: true
            implicitHeight: box.implicitHeight + 24
            radius: 14
            color: KorvexTheme.cardBackground
            border.width: 1
            border.color: KorvexTheme.outlineVariant

            ColumnLayout {
                id: box
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 16
                spacing: 14

                Repeater {
                    model: page.questions
                    delegate: RowLayout {
                        id: summaryRow
                        required property string key
                        required property string icon
                        required property string title
                        required property string answerLabel
                        required property bool answered
                        // A skipped question changes nothing, so it is not listed.
                        visible: answered
                        Layout.fillWidth: true
                        spacing: 12
                        Accessible.role: Accessible.StaticText
                        Accessible.name: title + ": " + answerLabel

                        IconImage {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            sourceSize.width: 40
                            sourceSize.height: 40
                            source: "qrc:/qt/qml/Korvex/icons/" + summaryRow.icon + ".svg"
                            color: KorvexTheme.textOnSurfaceVariant
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: summaryRow.title
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                font.family: KorvexTheme.fontFamily
                                font.pixelSize: 13
                                color: KorvexTheme.textOnSurfaceVariant
                            }
                            Text {
                                objectName: "summaryAnswer_" + summaryRow.key
                                Layout.fillWidth: true
                                text: summaryRow.answerLabel
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                font.family: KorvexTheme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                color: KorvexTheme.primary
                            }
                        }
                    }
                }
                Text {
                    objectName: "wizardSummaryEmpty"
                    Layout.fillWidth: true
                    visible: page.questions.answeredCount === 0
                    text: qsTrId("wizardDoneBody")
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 13
                    color: KorvexTheme.textOnSurfaceVariant
                }
            }
        }

        FilledButton {
            objectName: "wizardFinish"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTrId("wizardFinish")
            enabled: !page.busy
            onClicked: page.finish()
        }
    }
}
