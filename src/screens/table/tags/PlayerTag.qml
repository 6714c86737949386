import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// Who holds one seat: the avatar with its marks, over a name plate in the seat's colour.
Tappable {
    id: tag

    required property PlayerTags tags
    required property SeatActions seats
    required property SeatSuggestions suggestions
    required property int position
    required property bool inPlay
    required property var look
    required property bool human
    required property bool crowned
    required property string rank
    required property bool connected
    required property int ping
    required property bool onTurn
    required property bool snoozing
    required property bool canSpectate

    readonly property color tone: Theme[look.tone] ?? Theme.empty_color
    readonly property color turnBoost: "#141414"
    readonly property bool offered: look.tone === "sit_color"

    objectName: "plr" + position
    visible: inPlay
    onClicked: tags.tagTapped(position)

    Rectangle {
        objectName: "glow"
        anchors.fill: disc
        anchors.margins: -Theme.gap
        visible: tag.onTurn && tag.look.occupied
        radius: width / 2
        color: Qt.alpha(Theme.brass, 0.16)

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            radius: width / 2
            color: Qt.alpha(Theme.brass, 0.32)
        }
    }
    Rectangle {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        width: 128
        height: width
        radius: width / 2
        color: tag.look.occupied ? Theme.night : Theme.well
        border.width: tag.look.occupied ? 0 : 3
        border.color: tag.offered ? Theme.good : Theme.hairline

        Icon {
            anchors.centerIn: parent
            visible: !tag.look.occupied
            name: tag.offered ? "add" : "event_seat"
            size: Theme.display
            color: tag.offered ? Theme.good : Theme.quiet
        }
    }
    Avatar {
        objectName: "avatar"
        anchors.centerIn: disc
        visible: tag.look.occupied
        number: tag.look.avatar
        size: disc.width - Theme.gap
    }
    Rectangle {
        objectName: "snooze"
        anchors.fill: disc
        visible: tag.snoozing
        radius: width / 2
        color: Theme.well

        Icon { anchors.centerIn: parent; name: "snooze"; size: Theme.display }
    }
    TimeRing {
        anchors.fill: disc
        anchors.margins: -Theme.line
        visible: tag.onTurn && tag.human
    }

    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        height: Math.max(48, name.implicitHeight + Theme.gapSmall)
        radius: Math.min(height / 2, 24)
        color: !tag.onTurn ? tag.tone
                           : Qt.rgba(tag.tone.r + tag.turnBoost.r, tag.tone.g + tag.turnBoost.g,
                                     tag.tone.b + tag.turnBoost.b, 1)
        border.width: tag.onTurn ? 4 : 3
        border.color: tag.onTurn ? Theme.brass : Theme.night

        NameLabel {
            id: name

            objectName: "username"
            anchors { left: parent.left; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gap }
            anchors.verticalCenter: parent.verticalCenter
            pair: tag.look.username
            centered: true
        }
    }

    InlineSprite {
        objectName: "crown"
        anchors { left: disc.left; top: disc.top; margins: -Theme.gap }
        visible: tag.crowned
        name: "crown"
        size: 56
        rotation: -35
    }
    RankBadge {
        objectName: "masterRank"
        anchors { right: disc.right; bottom: disc.bottom; rightMargin: -Theme.gapSmall }
        visible: rank !== ""
        rank: tag.rank
        size: 48
    }

    Item {
        objectName: "extra"
        anchors.fill: parent

        NetworkBars {
            x: disc.x - Theme.gapSmall
            y: disc.height - height - Theme.line
            visible: tag.connected
            level: tag.ping
        }
        // The tag at the top has no room above it: its buttons stand in a column to its left, one beside its disc and
        // two beside its name too, where they keep clear of the HUD's side of the screen.
        Grid {
            readonly property bool aside: tag.position === 2

            columns: aside ? 1 : -1
            rows: aside ? -1 : 1
            x: aside ? (height > Theme.touch ? -width - Theme.gap : disc.x - width - Theme.gapLarge) : (tag.width - width) / 2
            y: aside ? Math.max((disc.height - height) / 2, -Theme.gapSmall) : -height - Theme.gapLarge
            spacing: Theme.gap

            IconButton {
                objectName: "drop"
                visible: tag.suggestions.suggestible[tag.position]
                size: Theme.touch
                iconName: tag.suggestions.menuPosition === tag.position ? "expand_less" : "expand_more"
                onClicked: tag.suggestions.OnSugg(tag.position)
            }
            IconButton {
                objectName: "remove"
                visible: tag.seats.removable[tag.position]
                size: Theme.touch
                iconName: "person_remove"
                color: Theme.danger
                onClicked: tag.seats.RemoveFromTable(tag.position)
            }
            IconButton {
                objectName: "spectate"
                visible: tag.canSpectate
                size: Theme.touch
                iconName: "visibility"
                onClicked: tag.tags.spectateTapped(tag.position)
            }
            IconButton {
                objectName: "unspectate"
                visible: tag.position === 0 && tag.tags.canUnspectate
                size: Theme.touch
                iconName: "visibility_off"
                onClicked: tag.tags.spectateTapped(-1)
            }
            IconButton {
                objectName: "unsit"
                visible: tag.position === 0 && tag.tags.canUnsit
                size: Theme.touch
                iconName: "directions_walk"
                onClicked: tag.tags.unsitTapped()
            }
        }
    }
}
