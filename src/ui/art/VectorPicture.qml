import QtQuick

// An SVG picture, drawn at about the size that it has on the screen. Items that show the same picture at the
// same size share one image.
Item {
    id: picture

    property alias source: image.source
    readonly property real pixelsPerUnit: Math.min(Window.width / 1920, Window.height / 1080)
    // Sizes go in steps, so that resizing the window does not redraw every picture on every frame.
    readonly property int step: 16

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.height: picture.step * Math.max(1, Math.ceil(picture.height * picture.pixelsPerUnit / picture.step))
    }
}
