import QtQuick
import Tavlo.Ui

// A part of the table that pops in and out.
Item {
    id: reveal

    property bool shown
    // Controls do not: they are gone at once, before a second tap can land.
    property bool lingers: true
    property real presence: shown ? 1 : 0

    visible: shown || (lingers && presence > 0)
    opacity: presence
    scale: 0.8 + 0.2 * presence

    Behavior on presence { Ease {} }
}
