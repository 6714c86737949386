import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavlo.Ui

// A scrolling grid that stretches its cells to fill each row, with its empty, loading and failed states.
GridView {
    id: view

    property real minimumCellWidth: 280
    property string emptyId: "list_empty"
    property string emptyText: Tr.text(emptyId)
    property string emptyIcon: "inbox"
    property alias loading: status.loading
    property alias failed: status.failed
    // Offers a button that emits retry() when loading has failed.
    property alias canRetry: status.canRetry

    signal retry

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    cellWidth: Math.floor(width / Math.max(1, Math.floor(width / minimumCellWidth)))
    cellHeight: minimumCellWidth
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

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
