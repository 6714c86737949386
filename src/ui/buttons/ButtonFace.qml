import QtQuick
import Tavlo.Ui

// A raised face on its lip, into which it sinks while pressed.
Rectangle {
    id: lip

    required property color tone
    required property bool shiny
    required property bool pressed
    required property int depth

    color: Qt.darker(tone, 1.55)

    Rectangle {
        y: lip.pressed ? lip.depth / 2 : 0
        width: lip.width
        height: lip.height - lip.depth
        radius: lip.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(lip.tone, lip.shiny ? "#28FFFFFF" : "#0CFFFFFF") }
            GradientStop { position: 1; color: Qt.darker(lip.tone, lip.shiny ? 1.04 : 1.14) }
        }

        Outline { radius: lip.radius; border.color: Theme.highlight }
    }
}
