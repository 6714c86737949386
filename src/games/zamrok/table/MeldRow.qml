import Tavlo.Table

// The melds of the near or the far seat. A drop goes to the first meld within its reach, so they stand as far apart
// as the room allows.
AnimatedHorizontalGroup {
    origScale: 0.5
    scale: origScale
    overflowType: AnimatedHorizontalGroup.Shrink
    spacing: children.length < 4 ? 170 : 110
}
