import QtQuick
import Tavlo.Ui

// A quiet action: words without a face.
Button {
    id: button

    textColor: Theme.brass
    horizontalPadding: Theme.gapLarge
    bottomPadding: topPadding

    background: Rectangle {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        radius: button.radius
        color: button.enabled && (button.hovered || button.down) ? Theme.highlight : "transparent"
    }
}
