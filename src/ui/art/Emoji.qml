import QtQuick
import Tavlo.Ui

// One of the table chat's emoji, 0 to 23. Set `size`.
Glyph {
    property int number

    text: Art.EmojiGlyph(number)
}
