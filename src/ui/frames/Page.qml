import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A full screen with "Back" and a title. Its children form a column; `actions` go at the far end of the title's row.
Panel {
    id: page

    property string titleId
    property string title: Tr.text(titleId)
    property bool canGoBack: true
    property real maximumWidth: 1824
    property alias spacing: body.spacing
    property alias actions: actionRow.data
    default property alias content: body.data

    signal back

    RowLayout {
        id: header

        anchors { top: parent.top; left: parent.left; right: parent.right }
        anchors { topMargin: Theme.padding; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 96
        spacing: Theme.gapLarge

        IconButton {
            objectName: "Back"
            visible: page.canGoBack
            iconName: "arrow_back"
            directional: true
            onClicked: page.back()
        }
        Heading {
            objectName: "title"
            Layout.fillWidth: true
            text: page.title
            size: 56
        }
        RowLayout {
            id: actionRow

            Layout.fillWidth: false
            spacing: Theme.gap
        }
    }

    ColumnLayout {
        id: body

        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        anchors { topMargin: Theme.gapLarge; bottomMargin: Theme.padding }
        width: Math.min(page.maximumWidth, page.width - 2 * Theme.margin)
        spacing: Theme.gapLarge
        transform: Translate { y: (1 - page.presence) * Theme.padding }
    }
}
