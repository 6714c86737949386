import Tavlo.Games.Common

// A card that is only ever tapped.
CardItem {
    id: root

    draggable: false

    CardPicture { card: root }
}
