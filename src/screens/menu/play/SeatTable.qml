pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

// The table from above, with the seats where they will be in the match: they are not mirrored.
Surface {
    id: root

    required property SeatPicker picker
    // The field whose list was opened last.
    property Item listOpener: root

    Rectangle {
        anchors.centerIn: parent
        width: 0.66 * parent.width
        height: 0.62 * parent.height
        radius: height / 2
        border { width: Theme.gapSmall; color: Theme.brassShade }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.felt }
            GradientStop { position: 1; color: Qt.darker(Theme.felt, 1.7) }
        }

        Caption {
            anchors.centerIn: parent
            width: 2.5 * Theme.touch
            textId: "seat_hint"
            color: Theme.text
            centered: true
            wraps: true
        }
    }

    Item {
        id: table

        objectName: "table"
        anchors { fill: parent; margins: Theme.gap }

        Repeater {
            model: root.picker.seats

            SeatField {
                id: seatField

                picker: root.picker
                x: [0.5, 1, 0.5, 0][position] * (table.width - width)
                y: [1, 0.5, 0, 0.5][position] * (table.height - height)
                onListWanted: {
                    root.listOpener = seatField;
                    root.picker.OnSugg(seat);
                }
            }
        }
    }

    TextButton {
        objectName: "clear"
        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
        visible: root.picker.anyReserved
        textId: "clear_seats"
        sound: "Back"
        onClicked: root.picker.ClearReservations()
    }
}
