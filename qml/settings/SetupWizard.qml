pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Settings

// The setup assistant: five questions, then a summary whose Done applies
// the answers in one go. Nothing changes before Done; closing discards the
// answers, and each opening starts afresh.
Rectangle {
    id: wizard
    objectName: "setupWizard"
    color: KorvexTheme.background
    focus: true

    readonly property int summaryPage: questions.count
    property int currentPage: 0
    property bool finishing: false
    readonly property bool settled: !slide.running
    readonly property bool rightToLeft: LayoutMirroring.enabled

    SetupWizardQuestions {
        id: questions
    }

    function answered(page) {
        // Reading the count ties a binding that calls this to the answers.
        return questions.answeredCount >= 0 && questions.isAnswered(page)
    }

    function choose(page, value) {
        questions.choose(page, value)
    }

    function next() {
        if (currentPage < summaryPage)
            goTo(currentPage + 1)
    }

    function back() {
        if (currentPage > 0)
            goTo(currentPage - 1)
    }

    function goTo(page) {
        const forward = page > currentPage
        currentPage = page
        slide.from = (forward !== rightToLeft ? 1 : -1) * viewport.width
        slide.restart()
    }

    function close() {
        const view = StackView.view
        if (view && view.currentItem === wizard)
            Navigation.back()
    }

    function finish() {
        if (finishing)
            return
        finishing = true
        SetupWizardFinisher.finish(questions).then(() => {
            finishing = false
            wizard.close()
        }, error => {
            // Kept open: Done can be pressed again.
            console.warn("SetupWizard: the settings were not applied:", error)
            finishing = false
        })
    }

    Keys.onEscapePressed: close()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Top bar: close and the title.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.preferredHeight: 48
            spacing: 8

            IconButton {
                objectName: "wizardClose"
                iconName: "close"
                iconColor: KorvexTheme.textOnSurface
                tip: qsTrId("close")
                onClicked: wizard.close()
            }
            Text {
                Layout.fillWidth: true
                text: qsTrId("wizardTitle")
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
                color: KorvexTheme.textOnSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        // A thin progress bar over the whole width.
        Rectangle {
            objectName: "wizardProgress"
            readonly property real value: (wizard.currentPage + 1) / (wizard.summaryPage + 1)
            Layout.fillWidth: true
            Layout.preferredHeight: 3
            color: KorvexTheme.outlineVariant
            Accessible.role: Accessible.ProgressBar
            Accessible.name: qsTrId("wizardTitle")
            Rectangle {
                anchors.left: parent.left
                height: parent.height
                width: parent.width * parent.value
                color: KorvexTheme.primary
                Behavior on width { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
            }
        }

        // The pages, centred in a readable column.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: 600
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 20
            spacing: 12

            Text {
                objectName: "wizardStep"
                Layout.fillWidth: true
                visible: wizard.currentPage < wizard.summaryPage
                text: qsTrId("wizardStep").arg(wizard.currentPage + 1)
                horizontalAlignment: Text.AlignLeft
                font.family: KorvexTheme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
                font.letterSpacing: 0.3
                color: KorvexTheme.primary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // Pages slide sideways; only buttons move between them.
            Item {
                id: viewport
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                // The page that comes in slides from the side it lies on.
                StackLayout {
                    id: strip
                    property real offset: 0
                    anchors.fill: parent
                    currentIndex: wizard.currentPage
                    transform: Translate { x: strip.offset }

                    Repeater {
                        model: questions
                        delegate: WizardQuestion {
                            required property int index
                            objectName: "wizardPage" + index
                            onChosen: value => wizard.choose(index, value)
                        }
                    }
                    WizardSummary {
                        objectName: "wizardPage" + wizard.summaryPage
                        questions: questions
                        busy: wizard.finishing
                        onFinish: wizard.finish()
                    }
                }
                NumberAnimation {
                    id: slide
                    target: strip
                    property: "offset"
                    to: 0
                    duration: 220
                    easing.type: Easing.OutCubic
                }
            }

            // Back, Skip and Next.
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 20
                visible: wizard.currentPage < wizard.summaryPage
                spacing: 8

                FlatButton {
                    objectName: "wizardBack"
                    visible: wizard.currentPage > 0
                    text: qsTrId("wizardBack")
                    onClicked: wizard.back()
                }
                Item { Layout.fillWidth: true }
                FlatButton {
                    objectName: "wizardSkip"
                    text: qsTrId("wizardSkip")
                    onClicked: wizard.next()
                }
                FilledButton {
                    objectName: "wizardNext"
                    text: qsTrId("wizardNext")
                    enabled: wizard.answered(wizard.currentPage)
                    onClicked: wizard.next()
                }
            }
        }
    }
}
