import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

// One seat: a chair to sit on, over a field that says who has it.
Column {
    id: root

    required property SeatPicker picker
    required property int seat
    required property int position
    required property string holder
    required property bool isMine
    required property bool isRobot
    required property int avatar
    readonly property color tone: isMine ? Theme.my_tag_color : isRobot ? Theme.robot_color
                                : holder === "" ? Theme.empty_color : Theme.player_tag_color

    signal listWanted

    objectName: seat
    width: 304
    spacing: Theme.gapSmall

    IconButton {
        objectName: "chair"
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.sheet
        iconName: "event_seat"
        iconColor: Theme.brass
        sound: "Click"
        onClicked: root.picker.SelectSeat(root.position)

        Avatar { anchors.fill: parent; z: 1; visible: root.isMine || root.isRobot; number: root.avatar }
    }

    TextField {
        id: field

        objectName: "name"
        width: parent.width
        leftPadding: mirrored ? drop.width : Theme.gapLarge
        rightPadding: mirrored ? Theme.gapLarge : drop.width
        placeholderText: ""
        text: root.holder
        autoScroll: activeFocus
        // Away from the keys, the name below stands in: it shrinks to fit, where the field's own text would be cut.
        color: activeFocus ? Theme.text : "transparent"
        onTextEdited: root.picker.OnReservedPlayerChanged(root.seat, text)
        onEditingFinished: root.picker.OnReservedPlayerEndEdit()
        onAccepted: root.picker.HideSugg()
        onReleased: root.listWanted()

        background: Surface {
            radius: Theme.radius
            color: root.tone
            border.color: field.activeFocus ? Theme.brass : Theme.hairline
        }

        Label {
            anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            visible: field.length === 0
            textId: "seat_select"
            opacity: 0.8
        }
        Label {
            objectName: "holder"
            anchors { left: parent.left; leftMargin: Theme.gapLarge; right: drop.left; verticalCenter: parent.verticalCenter }
            visible: !field.activeFocus && field.length > 0
            text: field.text
            shrinks: true
        }

        Tappable {
            id: drop

            objectName: "drop"
            anchors.right: parent.right
            width: Theme.touch
            height: Theme.touch
            onClicked: root.listWanted()

            contentItem: Icon {
                objectName: "icon"
                name: root.picker.listSeat === root.seat ? "expand_less" : "expand_more"
            }
        }
    }
}
