pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Table
import Tavlo.Ui

// The administrator's list of who may take an empty seat: themselves, a robot, or one of the room's watchers. A tap
// anywhere else closes it.
Item {
    id: root

    required property SeatSuggestions suggestions
    required property TableAreas areas
    readonly property int position: suggestions.menuPosition
    readonly property rect tag: position >= 0 ? areas.tags[position] : Qt.rect(0, 0, 0, 0)

    anchors.fill: parent
    visible: position >= 0
    z: 2

    MouseArea {
        objectName: "Blocker"
        anchors.fill: parent
        onClicked: root.suggestions.HideSugg()
    }

    Surface {
        objectName: "sugg"
        x: Math.min(Math.max(root.tag.x + (root.tag.width - width) / 2, Theme.gap), root.width - width - Theme.gap)
        y: root.position === 0 ? root.tag.y - height - Theme.gap : root.tag.bottom + Theme.gap
        width: 480
        height: Math.min(list.implicitHeight + 2 * Theme.gap, 560)
        color: Theme.sheet

        InputShield {}

        ColumnLayout {
            id: list

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall
            LayoutMirroring.enabled: Tr.rtl
            LayoutMirroring.childrenInherit: true

            Button {
                objectName: "me"
                Layout.fillWidth: true
                visible: root.suggestions.offerMe
                textId: "seat_me"
                iconName: "person"
                onClicked: root.suggestions.SelectMe(root.position)
            }
            Button {
                objectName: "robot"
                Layout.fillWidth: true
                visible: root.suggestions.offerRobot
                textId: "robot"
                iconName: "smart_toy"
                onClicked: root.suggestions.SelectPlayer("robot", root.position)
            }
            Repeater {
                model: root.suggestions.candidates

                Button {
                    required property string userId
                    required property string handle

                    objectName: userId
                    Layout.fillWidth: true
                    text: handle
                    iconName: "person_add"
                    onClicked: root.suggestions.SelectPlayer(userId, root.position)
                }
            }
        }
    }
}
