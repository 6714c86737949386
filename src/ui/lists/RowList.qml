import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavlo.Ui

// A scrolling list of rows, with its empty, loading and failed states.
ListView {
    id: view

    property string emptyId: "list_empty"
    property string emptyText: Tr.text(emptyId)
    property string emptyIcon: "inbox"
    property alias loading: status.loading
    property alias failed: status.failed
    // Offers a button that emits retry() when loading has failed.
    property alias canRetry: status.canRetry

    signal retry

    // Brings a row to the middle of the view; at once when `seconds` is 0.
    function scrollTo(index, seconds) {
        glide.stop();
        glide.from = contentY;
        positionViewAtIndex(index, ListView.Center);
        glide.to = contentY;
        glide.duration = 1000 * seconds;
        if (seconds > 0)
            glide.start();
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    spacing: Theme.gap
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}
    onDragStarted: glide.stop()

    Ease { id: glide; target: view; property: "contentY" }

    ListStatus {
        id: status

        parent: view
        model: view.model
        count: view.count
        emptyText: view.emptyText
        emptyIcon: view.emptyIcon
        onRetry: view.retry()
    }
}
