import Tavlo.Table

// Another seat's cards, which spread as they grow fewer so that the last ones can be counted at a glance.
AnimatedHorizontalGroup {
    // From the first card's middle to the last one's, before scaling.
    property real spread

    scale: 0.4
    enableCurve: true
    curve: 0.3
    spacing: Math.min(70, spread / Math.max(1, children.length - 1)) - 200
}
