import QtQuick
import Tavlo.Ui

// Text with bold, italic, colour and inline sprites. Give it a `textId`, a `pair` or `markup`, never a `text`.
Label {
    property string markup: Tr.either(textId, pair)

    text: Words.Render(markup, Tr.rtl)
    textFormat: Text.StyledText
}
