import QtQuick
import QtQuick.Controls
import Korvex

// The summary of one result: the error text alone for a failed test,
// otherwise the download on one line and upload, latency and jitter on the
// next. Three lines tall so that rows line up.
Label {
    id: summary

    required property real download
    required property real upload
    required property real latency
    required property real jitter
    required property string error
    required property bool failed

    readonly property string unit: qsTrId("speedTestUnit")
    readonly property string ms: qsTrId("speedTestMs")

    text: failed ? error
                 : qsTrId("speedTestDownload") + ": " + download.toFixed(1) + " " + unit + "\n"
                   + qsTrId("speedTestUpload") + ": " + upload.toFixed(1) + " " + unit + "   "
                   + qsTrId("speedTestLatency") + ": " + latency.toFixed(0) + ms + "   "
                   + qsTrId("speedTestJitter") + ": " + jitter.toFixed(1) + ms
    color: KorvexTheme.textOnSurfaceVariant
    wrapMode: Text.Wrap
    lineHeight: 1.1
    height: Math.max(implicitHeight, fontMetrics.height * 3)
    FontMetrics { id: fontMetrics; font: summary.font }
}
