import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// The viewer's stars, over the points that the match has brought.
Column {
    id: root

    required property StarCounter counter

    objectName: "stars"
    visible: counter.shown
    spacing: Theme.gapSmall

    Pill {
        objectName: "count"
        width: 280
        sprite: "star"
        text: Tr.figure(root.counter.total)
        textColor: Theme.brass
        color: Theme.sheet
    }
    Rectangle {
        width: 280
        height: 64
        radius: height / 2
        color: root.counter.gain ? Theme.starsGained : Theme.starsLost

        Label {
            objectName: "count (1)"
            anchors.centerIn: parent
            text: Words.Render(Tr.figure(root.counter.points), false)
            textFormat: Text.StyledText
            bold: true
        }
    }
}
