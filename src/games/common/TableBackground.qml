import QtQuick

// The table's cloth. The built-in picture stands in until the full one has loaded.
//
// A wide window crops the picture's top and bottom, which only hold cloth. A tall one would crop its sides and with
// them the rail, so there the picture keeps its whole width and its top and bottom edges run on to the window's.
Item {
    id: background

    required property url builtIn
    property url full

    readonly property Image shown: fullPicture.status === Image.Ready ? fullPicture : picture
    readonly property real pictureAspect: 16 / 9
    readonly property bool tall: width / height < pictureAspect
    readonly property real pictureHeight: tall ? width / pictureAspect : height
    // The picture read this small evens out its pattern, which would streak if its edge row were stretched whole. A row
    // of it is 60 of the picture's, above any rail.
    readonly property size edgeReading: Qt.size(32, 18)

    component Edge: Image {
        required property bool upper
        // Reading even this little of the full picture decodes it whole, for a good many frames' time, so an edge
        // that a window does not show reads nothing.
        readonly property bool needed: background.tall && height > 0

        anchors { left: background.left; right: background.right }
        height: (background.height - background.pictureHeight) / 2
        visible: needed
        source: needed ? background.shown.source : ""
        sourceSize: background.edgeReading
        sourceClipRect: Qt.rect(0, upper ? 0 : background.edgeReading.height - 1, background.edgeReading.width, 1)
        fillMode: Image.Stretch
        smooth: true
    }

    objectName: "background"
    anchors.fill: parent

    Image {
        id: picture

        anchors.centerIn: parent
        width: parent.width
        height: background.pictureHeight
        visible: fullPicture.status !== Image.Ready
        source: background.builtIn
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        id: fullPicture

        anchors.fill: picture
        // A full-size picture takes a good part of a frame to decode, so it does so beside the table being built.
        asynchronous: true
        source: background.full
        fillMode: Image.PreserveAspectCrop
    }
    Edge { upper: true; anchors.top: background.top }
    Edge { upper: false; anchors.bottom: background.bottom }
}
