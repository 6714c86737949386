import QtQuick
import Tavlo.Ui

// Plain text, so it is safe for whatever a player typed. Give it a `textId`, a bilingual `pair` or a `text`.
Text {
    property string textId
    property var pair
    property real size: Theme.body
    property bool bold: false
    property bool centered: false
    // A label is one line that ends in "…" when it lacks room, unless it wraps or shrinks.
    property bool wraps: false
    property bool shrinks: false

    // The Arabic font sets its lines lower and further apart; this gives both scripts the same box.
    readonly property real lift: Words.HasRightToLeft(text) ? Math.round(font.pixelSize * 0.24) : 0

    text: Tr.either(textId, pair)
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Math.max(1, size)
    font.bold: bold
    fontSizeMode: shrinks ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(size, Theme.small) * 0.75
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.ceil(font.pixelSize * (lift > 0 && wraps ? 1.55 : 1.37))
    topPadding: -lift
    bottomPadding: lift
    // Stated outright so that it mirrors with the layout instead of following the text's own script.
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: wraps ? Text.ElideNone : Text.ElideRight
}
