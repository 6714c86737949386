import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// What a seat has said of the deal.
Reveal {
    id: bubble

    property bool hak

    width: pill.width
    height: pill.height

    Pill {
        id: pill

        textId: bubble.hak ? "hak" : "dak"
        iconName: bubble.hak ? "check" : "autorenew"
        size: Theme.large
        color: Theme.card
        textColor: Theme.blackSuit
        iconColor: bubble.hak ? Theme.accept : Theme.danger
    }
}
