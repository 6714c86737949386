pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

// The open list of a seat. It covers the page, so that a tap anywhere else closes it.
Item {
    id: root

    required property SeatPicker picker
    required property Item opener
    readonly property point foot: visible && opener ? opener.mapToItem(root, 0, opener.height) : Qt.point(0, 0)
    readonly property var captions: ({ clear: "clear_seat", me: "seat_me", robot: "robot" })

    anchors.fill: parent
    visible: picker.listSeat >= 0

    InputShield { objectName: "Blocker"; onClicked: root.picker.HideSugg() }

    Surface {
        objectName: "sugg"
        x: root.foot.x
        y: Math.min(root.foot.y + Theme.gapSmall, root.height - height - Theme.gap)
        width: root.opener ? root.opener.width : 0
        height: entries.height + 2 * Theme.gapSmall
        visible: repeater.count > 0
        radius: Theme.radius
        color: Theme.sheet

        SoftShadow {}

        Column {
            id: entries

            anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.gapSmall }

            Repeater {
                id: repeater

                model: root.picker.suggestions

                TextButton {
                    required property string modelData

                    objectName: modelData
                    width: entries.width
                    textId: root.captions[modelData]
                    onClicked: root.picker.TakeSuggestion(modelData)
                }
            }
        }
    }
}
