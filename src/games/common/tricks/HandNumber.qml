import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common

// Which hand this is, growing warmer towards the limit.
Pill {
    required property TrickStatus status

    objectName: "Hands"
    visible: text !== ""
    pair: status.hand
    size: Theme.small
    textColor: [Theme.text, Theme.better_yellow, Theme.better_red][status.urgency]
}
