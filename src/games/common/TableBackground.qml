import QtQuick

// The table's cloth. The built-in picture stands in until the full one has loaded.
Item {
    id: background

    required property url builtIn
    property url full

    objectName: "background"
    anchors.fill: parent

    Image {
        anchors.fill: parent
        visible: fullPicture.status !== Image.Ready
        source: background.builtIn
        fillMode: Image.PreserveAspectCrop
    }
    Image {
        id: fullPicture

        anchors.fill: parent
        // A full-size picture takes a good part of a frame to decode, so it does so beside the table being built.
        asynchronous: true
        source: background.full
        fillMode: Image.PreserveAspectCrop
    }
}
