import QtQuick
import Tavlo.Ui

// A translucent card with a hairline.
Rectangle {
    radius: Theme.radiusLarge
    color: Theme.panel
    border.width: Theme.line
    border.color: Theme.hairline
}
