import Tavlo.Table

// A meld on the table. A long run closes up instead of growing.
AnimatedHorizontalGroup {
    objectName: "meld"
    button: true
    fitsContent: true
    spacing: Math.min(70, 400 / Math.max(1, children.length - 1)) - 200
}
