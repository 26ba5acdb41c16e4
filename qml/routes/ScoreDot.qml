import QtQuick

// The service's score as a dot: green from 70, amber from 50, red below.
Rectangle {
    required property int score
    implicitWidth: 8
    implicitHeight: 8
    radius: 4
    color: score >= 70 ? "#00E676" : score >= 50 ? "#FFC107" : "#FF5252"
}
