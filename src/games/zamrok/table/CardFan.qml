import Tavlo.Table

// A hand, whose cards spread as they grow fewer.
AnimatedHorizontalGroup {
    // The most that may lie between the middles of the outer cards, and of two neighbours.
    property real spread
    property real widestStep
    // While it is being dealt, the number of cards that it will hold.
    property int dealt

    enableCurve: true
    spacing: Math.min(widestStep, spread / Math.max(1, dealt - 1, children.length - 1)) - 200
}
