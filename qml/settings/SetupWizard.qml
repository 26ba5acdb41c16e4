pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets

// The setup assistant: five questions, then a summary whose Done applies
// the answers in one go. Nothing changes before Done; closing discards the
// answers, and each opening starts afresh.
Rectangle {
    id: wizard
    objectName: "setupWizard"
    color: KorvexTheme.background
    focus: true

    readonly property int summaryPage: 5
    property int currentPage: 0
    // Question key to answer; a key that is absent is unanswered.
    property var answers: ({})
    property bool finishing: false
    readonly property bool settled: !slide.running
    readonly property bool rightToLeft: LayoutMirroring.enabled

    readonly property var questions: [
        { key: "region", icon: "shield", title: qsTrId("wizardRegionTitle"), body: qsTrId("wizardRegionBody"),
          choices: [{ value: true, label: qsTrId("wizardRegionRestrictive"), hint: qsTrId("wizardRegionRestrictiveHint") },
                    { value: false, label: qsTrId("wizardRegionStandard"), hint: qsTrId("wizardRegionStandardHint") }] },
        { key: "publicWifi", icon: "wifi", title: qsTrId("wizardWifiTitle"), body: qsTrId("wizardWifiBody"),
          choices: [{ value: true, label: qsTrId("wizardWifiYes") }, { value: false, label: qsTrId("wizardWifiNo") }] },
        { key: "autostart", icon: "rocket", title: qsTrId("wizardAutostartTitle"), body: qsTrId("wizardAutostartBody"),
          choices: [{ value: true, label: qsTrId("wizardAutostartYes") }, { value: false, label: qsTrId("wizardAutostartNo") }] },
        { key: "dns", icon: "dns", title: qsTrId("wizardDnsTitle"), body: qsTrId("wizardDnsBody"),
          choices: DnsPresets.wizardChoices },
        { key: "autoConnect", icon: "power", title: qsTrId("wizardAutoConnectTitle"), body: qsTrId("wizardAutoConnectBody"),
          choices: [{ value: true, label: qsTrId("wizardAutoConnectYes") }, { value: false, label: qsTrId("wizardAutoConnectNo") }] }
    ]

    readonly property var summaryRows: questions.filter(q => answers[q.key] !== undefined).map(q => ({
        key: q.key, icon: q.icon, title: q.title, answer: answerLabel(q, answers[q.key])
    }))

    function answerLabel(question, value) {
        const choice = question.choices.find(c => c.value === value)
        return choice ? choice.label : String(value)
    }

    function answered(page) {
        return page < summaryPage && answers[questions[page].key] !== undefined
    }

    function choose(page, value) {
        const next = Object.assign({}, answers)
        next[questions[page].key] = value
        answers = next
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
        SetupWizardFinisher.finish(answers).then(() => {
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
            readonly property real value: (wizard.currentPage + 1) / 6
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
                        model: wizard.questions
                        delegate: WizardQuestion {
                            required property int index
                            required property var modelData
                            objectName: "wizardPage" + index
                            question: modelData
                            answer: wizard.answers[modelData.key]
                            onChosen: value => wizard.choose(index, value)
                        }
                    }
                    WizardSummary {
                        objectName: "wizardPage5"
                        rows: wizard.summaryRows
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
