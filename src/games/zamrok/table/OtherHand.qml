// Another seat's cards.
CardFan {
    scale: 0.4
    widestStep: 70
    curve: 0.3
}
