import QtQuick
import Tavlo.Table

// A row of cards round a point of its parent.
AnimatedHorizontalGroup {
    required property point at

    x: at.x
    y: at.y
}
