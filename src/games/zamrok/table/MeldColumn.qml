import Tavlo.Table

// The melds of a side seat, upright and a drop's reach apart.
AnimatedHorizontalGroup {
    // Added to the least distance between two melds.
    property real slack
    readonly property real pitch: 404 + slack

    scale: 0.5
    overflowType: AnimatedHorizontalGroup.Rows
    maxWidth: 1
    rowSpacing: -pitch
    paddingTop: pitch * Math.max(0, children.length - 1) / 2
}
