import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Korvex

// The Routes destination until its full page exists: the account's servers,
// one tap selects the exit.
Item {
    id: page
    objectName: "serverListPage"

    readonly property bool ru: LocaleProvider.russianUi

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 56
        spacing: 12

        PageTitle {
            Layout.fillWidth: true
            text: page.ru ? "Маршруты" : "Routes"
        }

        Label {
            Layout.fillWidth: true
            visible: list.count === 0
            text: page.ru ? "Серверы появятся после синхронизации аккаунта."
                          : "Servers appear here once your account has synced."
            color: KorvexTheme.onSurfaceVariant
            wrapMode: Text.Wrap
        }

        ListView {
            id: list
            objectName: "serverList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: TunnelProvider.configs
            keyNavigationEnabled: true
            delegate: ItemDelegate {
                id: row
                required property int index
                required property string label
                required property string transport
                required property bool selected
                required property var latency
                objectName: "server_" + label
                width: ListView.view.width
                height: 56
                text: label
                Accessible.name: label
                Accessible.onPressAction: row.clicked()
                onClicked: TunnelProvider.selectConfig(index)
                background: Rectangle {
                    radius: KorvexTheme.cardRadius
                    color: row.selected ? KorvexTheme.selectedTint
                                        : row.hovered ? KorvexTheme.surfaceContainerHighest : KorvexTheme.cardBackground
                    border.width: 1
                    border.color: row.selected ? KorvexTheme.primary : KorvexTheme.outlineVariant
                }
                contentItem: RowLayout {
                    spacing: 12
                    IconImage {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        sourceSize: Qt.size(20, 20)
                        source: "qrc:/qt/qml/Korvex/icons/server.svg"
                        color: row.selected ? KorvexTheme.primary : KorvexTheme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.label
                        elide: Text.ElideRight
                        color: KorvexTheme.onSurface
                        font.weight: row.selected ? Font.Bold : Font.Normal
                    }
                    Label {
                        text: row.transport
                        color: KorvexTheme.onSurfaceVariant
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
