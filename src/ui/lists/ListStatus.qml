import QtQuick
import Tavlo.Ui

// What a list shows in place of rows: "loading", "empty" or "failed".
Column {
    id: status

    // A RowModel says by itself whether it is loading or has failed.
    property var model
    property int count: 0
    property bool loading: model?.loading ?? false
    property bool failed: model?.failed ?? false
    property string emptyText
    property string emptyIcon
    property bool canRetry: false

    signal retry

    objectName: loading ? "loading" : failed ? "failed" : "empty"
    anchors.centerIn: parent
    width: parent.width - 2 * Theme.margin
    visible: count === 0
    spacing: Theme.gap

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status.loading
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !status.loading
        name: status.failed ? "cloud_off" : status.emptyIcon
        size: Theme.title
        color: Qt.alpha(status.failed ? Theme.alert : Theme.quiet, 0.7)
    }
    Label {
        width: parent.width
        text: status.loading ? Tr.text("list_loading") : status.failed ? Tr.text("list_failed") : status.emptyText
        color: Theme.quiet
        centered: true
        wraps: true
    }
    Button {
        objectName: "retry"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status.failed && status.canRetry
        textId: "list_retry"
        iconName: "refresh"
        onClicked: status.retry()
    }
}
