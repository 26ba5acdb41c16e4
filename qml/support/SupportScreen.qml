import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvex
import Korvex.Widgets
import Korvex.Support

// The support form: what the problem is about, what happened, whether the
// recent log goes along and whether the ticket names the account.
Page {
    id: screen
    objectName: "supportScreen"
    title: qsTrId("supportFormTitle")
    background: Rectangle { color: KorvexTheme.background }

    // The longest description the server keeps.
    readonly property int maxLength: 5000
    // qmllint disable unqualified
    property int selectedType: SupportType.Connection
    // qmllint enable unqualified
    property bool attachLogs: true
    property bool anonymous: false
    property bool submitting: false
    property string descriptionError: ""
    readonly property alias description: description
    readonly property alias successDialog: successDialog

    function submit() {
        if (submitting)
            return
        if (!SupportProvider.descriptionAccepted(description.text)) {
            descriptionError = qsTrId("supportDescriptionTooShort")
            description.forceActiveFocus()
            return
        }
        descriptionError = ""
        submitting = true
        SupportProvider.submitTask(selectedType, description.text, attachLogs, anonymous).then(result => {
            if (!screen)
                return
            screen.submitting = false
            if (!result.ok) {
                messages.show(qsTrId("supportFailure"), 4000)
                return
            }
            successDialog.text = result.number !== undefined
                ? qsTrId("supportSuccessBodyWithNumber").arg(result.number)
                : qsTrId("supportSuccessBody")
            successDialog.open()
        })
    }

    header: ScreenHeader {
        page: screen
        title: screen.title
        IconButton {
            objectName: "supportMyTickets"
            iconName: "forum"
            tip: qsTrId("myTickets")
            onClicked: Navigation.push(Navigation.SupportTickets)
        }
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            Text {
                Layout.fillWidth: true
                text: qsTrId("supportFormDesc")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
            }

            Label {
                text: qsTrId("supportTypeLabel")
                color: KorvexTheme.textOnSurfaceVariant
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.smallSize
                font.weight: Font.DemiBold
            }
            ComboBox {
                id: typeBox
                objectName: "supportType"
                Layout.fillWidth: true
                enabled: !screen.submitting
                // In SupportType's order.
                model: [qsTrId("supportTypeConnection"), qsTrId("supportTypeBilling"), qsTrId("supportTypeOther")]
                currentIndex: screen.selectedType
                font.family: KorvexTheme.fontFamily
                font.pixelSize: KorvexTheme.bodySize
                Accessible.name: qsTrId("supportTypeLabel")
                Accessible.description: currentText
                onActivated: index => screen.selectedType = index
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    text: qsTrId("supportDescriptionLabel")
                    color: screen.descriptionError.length > 0 ? KorvexTheme.error : KorvexTheme.textOnSurfaceVariant
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: KorvexTheme.smallSize
                    font.weight: Font.DemiBold
                }
                TextArea {
                    id: description
                    objectName: "supportDescription"
                    Layout.fillWidth: true
                    readonly property real lineSpacing: fontMetrics.lineSpacing
                    Layout.preferredHeight: Math.max(lineSpacing * 5, Math.min(implicitHeight, lineSpacing * 10))
                                            + topPadding + bottomPadding
                    enabled: !screen.submitting
                    placeholderText: qsTrId("supportDescriptionHint")
                    wrapMode: TextEdit.Wrap
                    color: KorvexTheme.textOnSurface
                    font.family: KorvexTheme.fontFamily
                    font.pixelSize: 15
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 12
                    bottomPadding: 12
                    Accessible.name: qsTrId("supportDescriptionLabel")
                    Accessible.description: screen.descriptionError.length > 0 ? screen.descriptionError
                                                                               : qsTrId("supportDescriptionHint")
                    onTextChanged: if (length > screen.maxLength) remove(screen.maxLength, length)
                    background: Rectangle {
                        radius: KorvexTheme.fieldRadius
                        color: KorvexTheme.fieldFill
                        border.width: description.activeFocus ? 1.5 : 1
                        border.color: screen.descriptionError.length > 0 ? KorvexTheme.error
                                    : description.activeFocus ? KorvexTheme.primary : KorvexTheme.outlineVariant
                    }
                    FontMetrics { id: fontMetrics; font: description.font }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "supportDescriptionError"
                        Layout.fillWidth: true
                        text: screen.descriptionError
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: KorvexTheme.error
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                    }
                    Text {
                        objectName: "supportDescriptionCounter"
                        text: description.length + " / " + screen.maxLength
                        color: KorvexTheme.textOnSurfaceVariant
                        font.family: KorvexTheme.fontFamily
                        font.pixelSize: KorvexTheme.smallSize
                    }
                }
            }

            KorvexCard {
                Layout.fillWidth: true
                padding: 8
                ColumnLayout {
                    width: parent.width
                    spacing: 4
                    SupportOption {
                        objectName: "supportAttachLogs"
                        Layout.fillWidth: true
                        enabled: !screen.submitting
                        text: qsTrId("supportAttachLogs")
                        subtitle: qsTrId("supportAttachLogsDescDesktop")
                        checked: screen.attachLogs
                        onToggled: screen.attachLogs = checked
                    }
                    ThinDivider { Layout.fillWidth: true; Layout.leftMargin: 8; Layout.rightMargin: 8 }
                    SupportOption {
                        objectName: "supportAnonymous"
                        Layout.fillWidth: true
                        enabled: !screen.submitting
                        text: qsTrId("supportAnonymous")
                        subtitle: qsTrId("supportAnonymousDesc")
                        checked: screen.anonymous
                        onToggled: screen.anonymous = checked
                    }
                }
            }

            FilledButton {
                id: submitButton
                objectName: "supportSubmit"
                Layout.fillWidth: true
                enabled: !screen.submitting
                text: screen.submitting ? qsTrId("supportSubmitting") : qsTrId("supportSubmit")
                onClicked: screen.submit()
                iconName: screen.submitting ? "" : "send"
                // While submitting, a small ring where the icon was.
                BusyIndicator {
                    readonly property Text label: submitButton.contentItem as Text
                    readonly property real middle: label.x + label.width / 2
                    visible: screen.submitting
                    running: visible
                    width: 26
                    height: 26
                    padding: 0
                    anchors.verticalCenter: parent.verticalCenter
                    x: submitButton.mirrored ? middle + label.contentWidth / 2 + 8
                                             : middle - label.contentWidth / 2 - width - 8
                }
            }
        }
    }

    KorvexDialog {
        id: successDialog
        objectName: "supportSuccessDialog"
        title: qsTrId("supportSuccessTitle")
        confirmText: qsTrId("close")
        cancelText: ""
        // Gone by its button or dismissed: the form has done its job.
        onClosed: if (screen.StackView.view && screen.StackView.view.currentItem === screen) Navigation.back()
    }

    TransientMessages { id: messages }
}
