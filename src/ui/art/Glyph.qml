import QtQuick

// One colour emoji, centred in a square.
Text {
    property real size: 96

    width: size
    height: size
    font.family: "Noto Color Emoji"
    // The font's pictures are a little larger than its em.
    font.pixelSize: Math.max(1, size * 0.85)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}
