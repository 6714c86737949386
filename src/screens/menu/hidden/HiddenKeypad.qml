pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

// Nine faint stars along the end of the title row of "Extra", which look like the lattice behind them, clear of the
// buttons below. Keys 1 to 9.
Grid {
    id: keypad

    required property HiddenDoors page

    objectName: "keypad"
    anchors { top: parent.top; right: parent.right; margins: Theme.margin }
    columns: 9

    Repeater {
        model: 9

        Item {
            id: key

            required property int index

            objectName: "key" + (index + 1)
            width: Theme.touch
            height: Theme.touch

            Icon {
                anchors.centerIn: parent
                name: "star"
                size: Theme.small
                color: Theme.hairline
                scale: area.pressed ? Theme.pressedScale : 1
            }
            MouseArea {
                id: area

                anchors.fill: parent
                onClicked: keypad.page.PasscodeKey(key.index + 1)
            }
        }
    }
}
