pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Table
import Tavlo.Table
import Tavlo.Ui

// What other people bring to a table: their tags, and the notices and buttons of a room. Seats are never mirrored.
Item {
    id: root

    required property UIController screen

    objectName: "MULTI"
    anchors.fill: parent

    TableAreas {
        id: areas

        objectName: "PlayerTags"
        visible: root.screen.online || root.screen.watching

        Repeater {
            model: root.screen.tags.rows

            PlayerTag {
                tags: root.screen.tags
                seats: root.screen.seats
                suggestions: root.screen.suggestions
                x: areas.tags[position].x
                y: areas.tags[position].y
                width: areas.tag.width
                height: areas.tag.height
            }
        }
    }

    SeatMenu {
        suggestions: root.screen.suggestions
        areas: areas
    }

    ChatBubbles {
        visible: root.screen.online
        chat: root.screen.chat
        areas: areas
    }

    // Voice indicators wait here until their players' tags take them.
    Item {
        objectName: "Voices"
        visible: false
    }

    Rectangle {
        objectName: "conn"
        x: areas.hud.right - width - Theme.margin
        y: Theme.margin
        width: 64
        height: width
        radius: width / 2
        visible: root.screen.connection.warning
        color: Theme.alert

        Icon { anchors.centerIn: parent; name: "signal_wifi_off"; size: Theme.large }
    }

    IconButton {
        objectName: "spectators"
        x: areas.watchers.x
        y: Theme.padding
        visible: root.screen.spectators.spectators.count > 0
        iconName: "visibility"
        onClicked: root.screen.navigation.NavigateTo("Spectators")

        Badge {
            objectName: "text"
            anchors { top: parent.top; right: parent.right; margins: -Theme.gapSmall }
            z: 1
            count: root.screen.spectators.spectators.count
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge
        LayoutMirroring.enabled: Tr.rtl
        LayoutMirroring.childrenInherit: true

        Surface {
            objectName: "autoStartMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            height: countdown.height + 2 * Theme.padding
            visible: root.screen.matchStart.countingDown

            Label {
                id: countdown

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.padding
                pair: root.screen.matchStart.countdown
                size: Theme.large
                bold: true
                centered: true
                wraps: true
            }
        }
        MainButton {
            objectName: "start"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screen.matchStart.offered
            textId: "start_match"
            iconName: "play_arrow"
            size: Theme.heading
            onClicked: root.screen.matchStart.StartMatch()
        }
        Button {
            objectName: "requests"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screen.requests.waiting
            textId: "join_requests"
            iconName: "person_add"
            onClicked: root.screen.navigation.NavigateTo("Requests")

            Badge {
                objectName: "text"
                anchors { top: parent.top; right: parent.right; margins: -Theme.gap }
                count: root.screen.requests.rows.count
            }
        }
        Button {
            objectName: "inactivity"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screen.tags.viewerInactive
            textId: "inactivity_notice"
            iconName: "snooze"
            size: Theme.large
            color: Theme.danger
            onClicked: root.screen.tags.WakeUp()
        }
    }
}
