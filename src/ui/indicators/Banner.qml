import QtQuick
import Tavlo.Ui

// One short message.
Rectangle {
    id: banner

    required property var message
    required property real fontScaleMult
    property real maximumWidth: 1400

    objectName: "Banner"
    width: Math.min(maximumWidth, content.implicitWidth + 2 * Theme.margin)
    height: content.height + 2 * Theme.gapLarge
    radius: Theme.radiusLarge
    color: Theme.sheet
    border.width: Theme.line
    border.color: Theme.brass

    SoftShadow { radius: banner.radius }

    MarkupLabel {
        id: content

        objectName: "content"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, banner.maximumWidth - 2 * Theme.margin)
        pair: banner.message
        size: Theme.large * banner.fontScaleMult
        centered: true
        wraps: true
    }
}
