import Tavlo.Games.Common
import Tavlo.Games.Zamrok

// As large as it is in the player's hand; everywhere else its group scales it down.
ZamrokCard {
    id: root

    width: 200
    height: 280

    CardPicture { card: root }
}
