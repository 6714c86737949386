import QtQuick

// An SVG picture, drawn at about the size that it has on the screen. Items that show the same picture at the
// same size share one image.
Item {
    id: picture

    property url source
    readonly property real pixelsPerUnit: Math.min(Window.width / 1920, Window.height / 1080)
    // Sizes go in steps, so that resizing the window does not redraw every picture on every frame.
    readonly property int step: 16
    // How many pixels high it is drawn, before the engine multiplies them on a dense screen, for a file and a provider
    // alike; none before it has its size on the screen, which it takes once it is made.
    readonly property int pixels: height * pixelsPerUnit > 0 ? step * Math.ceil(height * pixelsPerUnit / step) : 0

    // The size goes to the image before the source, so that a picture is drawn once, at the size that it is shown at.
    function draw() {
        if (pixels === 0) image.source = "";
        image.sourceSize.height = pixels;
        if (pixels > 0) image.source = source;
    }

    onPixelsChanged: draw()
    onSourceChanged: draw()
    Component.onCompleted: draw()

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
